// The invoice dialogs as the operator reaches them from 伝票設定: every button enabled, one
// window per form at its size, help and focus, centring, key filters, bad input, the BA4
// colour and fonts, and what the next invoice takes from a registration.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "dialogfixture.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptB650.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "layouts/invoices/rpt請求書.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/colorswatch.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/common/ui/sheetguide.h"
#include "support/activewindow.h"
#include "support/buildfolder.h"
#include "support/tabpages.h"

using namespace rivo;
using printsettings::PrintFormDialog;
using test::DialogFixture;

namespace {

QVariant stored(DialogFixture& f, const QString& code, const QString& field) {
    return printsettings::ReadPrintFormRow(f.tc.ctx(), code)->value(field);
}

// The point size of a laid-out item on the first page; 0, with the page, when it is missing.
double pointSize(const report::Document& doc, const QString& item) {
    const auto items = doc.page(0).itemsOf(item);
    if (items.isEmpty()) {
        ADD_FAILURE() << item.toStdString() << " missing:\n" << doc.dump().toStdString();
        return 0;
    }
    return items[0].font.size;
}

}  // namespace

TEST(InvoiceDialog, setdenpyo_enables_all_17_and_opens_each_invoice_form_once) {
    DialogFixture f;
    ASSERT_TRUE(
        f.tc->WorkDb.exec(QStringLiteral("DELETE FROM \"専用伝票HELP\" WHERE \"型番\" = 'BA4'")));
    // The sample pictures the build draws beside the program.
    f.tc->paths.PaperFolder = test::programBuildFolder() + u'/';
    auto* setDenpyo = static_cast<settings::SetDenpyo*>(f.shell.showScreen("SetDenpyo"));
    // Every form button but the catalogue list's, which opens no settings dialog.
    int forms = 0;
    for (auto it = setDenpyo->launchers.begin(); it != setDenpyo->launchers.end(); ++it) {
        if (it.key() == QStringLiteral("cmd伝票リスト")) continue;
        ++forms;
        EXPECT_TRUE((*it)->isEnabled()) << it.key().toStdString();
    }
    EXPECT_EQ(forms, 17);
    test::expectPagesShowControlsWhole(*setDenpyo->SSTab1);
    f.screenshot(setDenpyo, "SetDenpyo.png");

    const struct {
        const char *button, *dialog, *caption, *helpKey, *focus;
        int width, height;  // twips
    } cases[] = {
        {"CSCmdBtn1", "SetPrnB610", "請求書 B-610", "B610", "numLM", 11250, 7755},
        {"CSCmdBtn2", "SetPrnB620", "請求書 B-620", "B620", "txtタイトル1", 11190, 7770},
        {"CSCmdBtn3", "SetPrnB630", "請求書 B-630", "B630", "txtタイトル1", 11175, 7755},
        {"CSCmdBtn4", "SetPrnB640", "請求書 B-640", "B640", "txtタイトル1", 11205, 7665},
        {"CSCmdBtn5", "SetPrnB650", "請求書 B-650", "B650", "txtタイトル1", 11535, 7770},
        {"CSCmdBtn11", "SetPrnB710", "請求書 B-710", "B710", "txtタイトル1", 11535, 7950},
        {"CSCmdBtn6", "SetPrnB810", "合計請求書 B-810", "B810", "numLM", 11190, 7725},
        {"cmdBA4", "SetPrnBA4", "請求書　A4白紙", "A4", "txtタイトル1", 11235, 7845},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        setDenpyo->launchers.value(c.button)->click();
        auto* d = static_cast<PrintFormDialog*>(f.shell.windows.find(c.dialog));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->panel()->size(), QSize(c.width / 15, c.height / 15));
        EXPECT_GT(d->maximumWidth(), d->width()) << "a sizable frame";
        EXPECT_TRUE(d->Picture1->hasPicture());
        const QString help = f.tc->WorkDb
                                 .scalar(QStringLiteral("SELECT \"内容\" FROM \"専用伝票HELP\" "
                                                        "WHERE \"型番\" = ?"),
                                         {QString::fromUtf8(c.helpKey)})
                                 ->toString();
        EXPECT_FALSE(help.isEmpty());
        EXPECT_EQ(d->txtヘルプ->toPlainText(), help);
        ASSERT_NE(d->focusWidget(), nullptr);
        EXPECT_EQ(d->focusWidget()->objectName(), c.focus);
        f.screenshot(d, QString::fromUtf8(c.dialog) + ".png");

        // A second press raises the same window, edits and all.
        auto* lm = f.control<widgets::NumberBox>(d, "numLM");
        lm->setValue(std::int64_t(123));
        setDenpyo->launchers.value(c.button)->click();
        EXPECT_EQ(f.shell.windows.find(c.dialog), d);
        EXPECT_EQ(lm->wholeValue(), 123);
    }
}

// B650, B710 and B810 open over the window they were opened from; the others on the screen.
TEST(InvoiceDialog, receipt_and_total_forms_centre_on_their_owner) {
    DialogFixture f;
    auto* setDenpyo = f.shell.showScreen("SetDenpyo");
    // Off the screen's centre, but near enough that the dialogs centred on it fit the screen.
    QRect off = setDenpyo->frameGeometry();
    off.moveCenter(setDenpyo->screen()->availableGeometry().center() - QPoint(0, 60));
    setDenpyo->move(off.topLeft());
    test::bringForward(setDenpyo);
    const QPoint owner = setDenpyo->frameGeometry().center();
    const QPoint screen = setDenpyo->screen()->availableGeometry().center();
    ASSERT_GT((owner - screen).manhattanLength(), 40);
    // Frame margins may shift a centre by a few pixels.
    auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; };
    for (const char* dialog : {"SetPrnB650", "SetPrnB710", "SetPrnB810", "SetPrnB610"}) {
        SCOPED_TRACE(dialog);
        QWidget* d = f.open(dialog);
        const QPoint centre = d->frameGeometry().center();
        EXPECT_TRUE(near(centre, QString(dialog) == "SetPrnB610" ? screen : owner))
            << centre.x() << "," << centre.y();
        d->close();
        test::bringForward(setDenpyo);
    }
}

TEST(InvoiceDialog, combos_filter_keys_as_each_form_lists) {
    DialogFixture f;
    const DialogFixture::ComboKeys cases[] = {
        {"SetPrnB610", "cmb顧客名サイズ", "", "19"},  // pick-only
        {"SetPrnB610", "cmb顧客名フォント", "x1-5ab", "9"},
        {"SetPrnB620", "cmb自社情報サイズ", "", "19"},
        {"SetPrnB650", "cmb領収書金額サイズ", "15", "9"},  // typed, digits only
        {"SetPrnB650", "cmb領収書番号区分", "x1-5ab", "9"},
        {"SetPrnB710", "cmb領収書自社名サイズ", "15", "9"},
        {"SetPrnB710", "cmb顧客名サイズ", "", "19"},
        {"SetPrnB810", "cmb顧客情報フォント", "x1-5ab", "9"},
        {"SetPrnBA4", "cmb自社名フォント", "", "9"},  // no typing; Delete works
        {"SetPrnBA4", "cmb顧客情報サイズ", "", "19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.combo);
        ASSERT_NO_FATAL_FAILURE(f.checkComboKeys(c));
    }
}

// A face typed on B610 is stored as typed; on BA4 Delete empties a face, which stores Null.
TEST(InvoiceDialog, typed_and_deleted_faces_reach_the_row) {
    DialogFixture f;
    PrintFormDialog* b610 = f.open("SetPrnB610");
    auto* face = f.control<widgets::ComboBox>(b610, "cmb自社名フォント");
    QTest::keyClicks(face, "My Face");
    f.tc.messages().answer(true);
    b610->cmd登録->click();
    EXPECT_EQ(stored(f, "B610", "自社名フォント"), "My Face");

    ASSERT_TRUE(
        printsettings::WritePrintFormRow(f.tc.ctx(), "BA4", {{"顧客名フォント", "IPAMincho"}}));
    PrintFormDialog* ba4 = f.open("SetPrnBA4");
    face = f.control<widgets::ComboBox>(ba4, "cmb顧客名フォント");
    EXPECT_EQ(face->text(), "IPAMincho");
    face->lineEdit()->selectAll();
    QTest::keyClick(face, Qt::Key_Delete);
    EXPECT_EQ(face->text(), "");
    f.tc.messages().answer(true);
    ba4->cmd登録->click();
    EXPECT_EQ(stored(f, "BA4", "顧客名フォント"), QVariant());
}

// Letters in a receipt size and an offset past the box's range never reach the row.
TEST(InvoiceDialog, bad_input_in_sizes_and_offsets_is_refused) {
    DialogFixture f;
    PrintFormDialog* b650 = f.open("SetPrnB650");
    auto* size = f.control<widgets::ComboBox>(b650, "cmb領収書金額サイズ");
    size->setEditText({});
    QTest::keyClicks(size, "abc");
    EXPECT_EQ(size->text(), "");
    f.tc.messages().answer(true);
    b650->cmd登録->click();
    EXPECT_EQ(stored(f, "B650", "領収書金額サイズ").toInt(), 20) << "the empty box's fallback";

    PrintFormDialog* b810 = f.open("SetPrnB810");
    auto* tm2 = f.control<widgets::NumberBox>(b810, "numTM2");
    tm2->setFocus();
    tm2->selectAll();
    QTest::keyClicks(tm2, "123456");
    QTest::keyClick(tm2, Qt::Key_Tab);
    EXPECT_LE(tm2->wholeValue(), 99999);
    f.tc.messages().answer(true);
    b810->cmd登録->click();
    EXPECT_LE(stored(f, "B810", "TM2").toInt(), 99999);
}

// The colour and the unseen title shift of the blank-A4 invoice, as on the delivery note.
TEST(InvoiceDialog, ba4_colour_and_hidden_shift) {
    DialogFixture f;
    ASSERT_TRUE(printsettings::WritePrintFormRow(f.tc.ctx(), "BA4", {{"T1", 240}}));
    PrintFormDialog* d = f.open("SetPrnBA4");
    auto* number = f.control<widgets::NumberBox>(d, "num白紙罫線色");
    EXPECT_EQ(number->wholeValue(), 0) << "a Null colour leaves the box black";
    EXPECT_EQ(f.control<widgets::ColorSwatch>(d, "Pic罫線色")->colorNumber(), 0)
        << "the swatch shows the black the form prints with, not the window's white";
    EXPECT_TRUE(d->control("numT1")->isHidden());
    EXPECT_TRUE(number->isHidden());
    f.tc.dialogs().colors.enqueue(255);
    d->pickLineColor();
    d->pickLineColor();  // cancelled
    d->cmdクリア->click();
    EXPECT_EQ(number->wholeValue(), 255);
    f.tc.messages().answer(true);
    d->cmd登録->click();
    EXPECT_EQ(stored(f, "BA4", "白紙罫線色").toInt(), 255);
    EXPECT_EQ(stored(f, "BA4", "T1").toInt(), 0) << "cleared, then registered";
    ASSERT_TRUE(
        printsettings::WritePrintFormRow(f.tc.ctx(), "BA4", {{"T1", 240}, {"白紙罫線色", 65280}}));
    d->cmd読込->click();
    EXPECT_EQ(number->wholeValue(), 65280);
    f.tc.messages().answer(true);
    d->cmd登録->click();
    EXPECT_EQ(stored(f, "BA4", "T1").toInt(), 240);
}

// The invoice dialogs' panel labels are in the window's 12-point face, whole; BA4's column heads
// are dark blue; the picture guides of B650 and B710 lie on their peach ground and BA4's on white.
TEST(InvoiceDialog, panel_labels_column_heads_and_picture_grounds) {
    DialogFixture f;
    const struct {
        const char* dialog;
        QColor ground;  // invalid: the window colour
    } cases[] = {{"SetPrnB610", {}},
                 {"SetPrnB620", {}},
                 {"SetPrnB650", widgets::fromBgr(0x00CAE1FB)},
                 {"SetPrnB710", widgets::fromBgr(0x00CAE1FB)},
                 {"SetPrnB810", {}},
                 {"SetPrnBA4", QColor(Qt::white)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        PrintFormDialog* d = f.open(c.dialog);
        int labels = 0;
        for (const QLabel* label : d->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            ++labels;
            // 12 points, or a step smaller where the caption would not fit its place whole.
            QFont twelve = label->font();
            twelve.setPointSizeF(12);
            const int room = label->contentsRect().width();
            EXPECT_TRUE(label->font().pointSizeF() == 12 ||
                        QFontMetrics(twelve).horizontalAdvance(label->text()) > room)
                << label->text().toStdString();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room)
                << label->text().toStdString();
            const bool head = label->text() == "サイズ" || label->text() == "フォント";
            if (head && QString(c.dialog) == "SetPrnBA4") {
                EXPECT_EQ(label->palette().color(QPalette::WindowText),
                          widgets::fromBgr(0x00400000));
            }
        }
        EXPECT_GT(labels, 10);
        EXPECT_EQ(d->Picture1->ground(),
                  c.ground.isValid() ? c.ground : d->Picture1->palette().color(QPalette::Base));
        d->close();
    }
}

// Without installed fonts BA4 offers no face and takes none typed; a stored one is kept.
TEST(InvoiceDialog, ba4_without_fonts_keeps_a_stored_face) {
    DialogFixture f;
    f.fonts.faces.clear();
    ASSERT_TRUE(
        printsettings::WritePrintFormRow(f.tc.ctx(), "BA4", {{"自社名フォント", "IPAGothic"}}));
    PrintFormDialog* d = f.open("SetPrnBA4");
    auto* face = f.control<widgets::ComboBox>(d, "cmb顧客名フォント");
    EXPECT_EQ(face->count(), 0);
    QTest::keyClicks(face, "IPAGothic");
    EXPECT_EQ(face->text(), "");
    EXPECT_EQ(f.control<widgets::ComboBox>(d, "cmb自社名フォント")->text(), "IPAGothic");
    f.tc.messages().answer(true);
    d->cmd登録->click();
    EXPECT_EQ(stored(f, "BA4", "自社名フォント"), "IPAGothic");
    EXPECT_EQ(stored(f, "BA4", "顧客名フォント"), QVariant());
}

// What 登録 stores is what the next invoice of that form lays out.
TEST(InvoiceDialog, the_next_invoice_lays_out_what_was_registered) {
    DialogFixture f;
    layouts::PrintContext context;
    layouts::ClearInvoicePrintHeader(context.invoice);
    context.invoice.CustomerName = QStringLiteral("山田商店");
    // With no lines the blank-A4 invoice prints a sheet only for a previous billing.
    context.invoice.PreviousBilling = Money::fromYen(1000);
    auto registerForm = [&](const char* name, const char* sizeCombo, int sizeIndex,
                            const char* title) {
        PrintFormDialog* d = f.open(name);
        f.control<widgets::ComboBox>(d, sizeCombo)->setCurrentIndex(sizeIndex);
        if (title) f.control<widgets::TextBox>(d, "txtタイトル1")->setText(title);
        f.tc.messages().answer(true);
        d->cmd登録->click();
        context.PrintFormSlot = f.tc->printForms.findSlot(d->profile().code);
    };

    registerForm("SetPrnB610", "cmb顧客名サイズ", 11, nullptr);  // "22"
    report::Document doc = layouts::rpt請求明細610(f.tc.ctx(), context).layOut();
    EXPECT_EQ(pointSize(doc, "txt顧客名"), 22);

    registerForm("SetPrnB650", "cmb顧客名サイズ", 0, "御請求書");  // "9"
    doc = layouts::rptB650(f.tc.ctx(), context).layOut();
    EXPECT_EQ(doc.page(0).textOf("txtTitle"), "御請求書");
    EXPECT_EQ(pointSize(doc, "txt顧客名"), 9);

    registerForm("SetPrnBA4", "cmb顧客名サイズ", 10, "ご請求書");  // "20"
    doc = layouts::rpt請求書(f.tc.ctx(), context).layOut();
    EXPECT_EQ(doc.page(0).textOf("Lblタイトル"), "ご請求書");
    EXPECT_EQ(pointSize(doc, "txt顧客名"), 20);
}

// Tab walks each form's own order; the hidden boxes, the picture and the colour swatch, which
// have nothing to do with keys, take no focus.
TEST(InvoiceDialog, tab_follows_each_forms_order) {
    DialogFixture f;
    const struct {
        const char* dialog;
        QStringList order;
    } cases[] = {
        {"SetPrnBA4",
         {"txtタイトル1", "numLM", "numTM", "cmb顧客名サイズ", "cmb自社名サイズ",
          "cmb顧客情報サイズ", "cmb自社情報サイズ", "chk顧客名太字", "chk自社名太字",
          "Chk自社情報印刷", "txtヘルプ", "cmd閉じる", "cmd登録", "cmd読込", "cmdクリア",
          "cmb自社情報フォント", "cmb顧客名フォント", "cmb自社名フォント", "cmb顧客情報フォント"}},
        {"SetPrnB810",
         {"numLM",
          "numTM",
          "numTM1",
          "numTM2",
          "numTM3",
          "cmb顧客名サイズ",
          "cmb自社名サイズ",
          "cmb顧客情報サイズ",
          "cmb自社情報サイズ",
          "cmb顧客名フォント",
          "cmb自社名フォント",
          "cmb顧客情報フォント",
          "cmb自社情報フォント",
          "Chk自社情報印刷",
          "txtヘルプ",
          "chk自社名太字",
          "chk顧客名太字",
          "cmd閉じる",
          "cmd読込",
          "cmd登録",
          "cmdクリア"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        PrintFormDialog* d = f.open(c.dialog);
        QStringList walked;
        QWidget* w = d->focusWidget();
        ASSERT_NE(w, nullptr);
        do {
            if (w->isVisibleTo(d) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->objectName().isEmpty() && !walked.contains(w->objectName()))
                walked << w->objectName();
            w = w->nextInFocusChain();
        } while (w != d->focusWidget());
        EXPECT_EQ(walked.join(u' ').toStdString(), c.order.join(u' ').toStdString());
    }
}
