/*
 * Drives the maintenance screen as an operator would: open() reaches it through the main menu
 * button, after which the tests type into the grid, press keys and click buttons. Replies to
 * message boxes and to file and folder dialogs are queued before the click that needs them,
 * because the click returns only when the work is over. Results are read from the widgets, from
 * the recorded messages and from the database. Every test ends with a consistency check of the
 * ledger in TearDown.
 */
#include "maintenance/ui/hosyu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/screenwindow.h"
#include "lookup/common/lookups.h"
#include "maintenance/openingbalancetable.h"
#include "maintenance/ui/hosyucolumns.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "settings/ui/hintwindow.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/legacyfilebuilder.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"

namespace rivo::maintenance {
namespace {

using test::yen;

// Hands out the queued customers in order and an empty choice once they run out. The call count
// lets a test show that a key did not reach the lookup.
class ScriptedCustomerLookup : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override {
        ++asked;
        return customers.isEmpty() ? lookup::CustomerChoice{} : customers.takeFirst();
    }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    QList<lookup::CustomerChoice> customers;
    int asked = 0;
};

const QDate kToday(2004, 5, 6);

class HosyuTest : public ::testing::Test {
protected:
    // The clock is fixed so that the date the screen presets can be compared with a constant.
    void SetUp() override {
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        t.setNow(QDateTime(kToday, QTime(10, 0)));
    }
    void TearDown() override { EXPECT_TRUE(test::ledgerConsistent(t.ctx())); }

    // Registers the screens, loads the main menu and opens the maintenance screen by its button.
    // It returns a reference, and the ASSERT macros work only in functions returning void, so
    // problems here are recorded with EXPECT and the function carries on.
    Hosyu& open() {
        shell.addScreen(QString::fromUtf16(kHosyuName),
                        [this](core::AppShell& s) { return new Hosyu(s, lookups); });
        shell.addScreen(QString::fromUtf16(core::kHintName),
                        [](core::AppShell& s) { return new settings::HintWindow(s); });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        EXPECT_TRUE(menu->load());
        widgets::PictureButton* button = menu->button(QStringLiteral("cmd保守"));
        EXPECT_TRUE(button->isEnabled());
        button->click();
        screen = qobject_cast<Hosyu*>(shell.windows.find(QStringLiteral("Hosyu")));
        EXPECT_NE(screen, nullptr);
        screen->show();
        screen->activateWindow();
        // Keyboard focus exists only in the active window, and both typeCell() and key() look for
        // the focused widget.
        QApplication::setActiveWindow(screen);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        return *screen;
    }
    // Usable only after open(), since the screen pointer is null until then.
    grid::DataGrid* grid() { return screen->Grid明細; }
    void settle() { QCoreApplication::processEvents(); }
    // Puts text into one cell through its real editor, so that the grid's own checks run when the
    // finishing key commits it. Tab only commits; Return in the balance column also moves on to a
    // new line. An ASSERT that fails here leaves this helper but not the calling test.
    void typeCell(int row, int column, const QString& text, int finish = Qt::Key_Tab) {
        grid()->setFocus();
        grid()->setRow(row);
        grid()->setCol(column);
        grid()->edit(grid()->currentIndex());
        // The editor is found through the focus, which edit() has just moved into the cell.
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr);
        line->setText(text);
        QTest::keyClick(line, Qt::Key(finish));
        settle();
    }
    void key(int k) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen,
                        Qt::Key(k));
        settle();
    }

    // The order of these members matters: the shell is built from the context and the input
    // method, so both have to be declared before it.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedCustomerLookup lookups;
    core::MainMenu* menu = nullptr;
    Hosyu* screen = nullptr;
};

TEST_F(HosyuTest, opens_with_its_presets_and_sets_them_again_after_a_registration) {
    Hosyu& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("保守"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.cmbFDD->text(), QStringLiteral("A:"));
    EXPECT_EQ(w.cmbアプリ名->text(), QStringLiteral("販売管理Orm"));
    EXPECT_EQ(w.txtSrcPath->text(), QStringLiteral("c:\\HanbaiOrm\\data\\OrmData.mdb"));
    EXPECT_EQ(w.txt日付->value(), kToday);
    EXPECT_TRUE(w.cmdHD書込->isEnabled());
    EXPECT_TRUE(w.cmdデータ変換->isEnabled());
    EXPECT_TRUE(w.cmdCnv読込->isEnabled());

    // Both fields are moved away from their presets, so finding the presets again after F5 proves
    // that the registration set them.
    w.cmbアプリ名->setText(QStringLiteral("販売管理Orma"));
    w.txtSrcPath->setText(QStringLiteral("d:\\x.mdb"));
    // The line is added to the work table behind the grid's back, so the grid has to be refreshed
    // before row 0 can be edited.
    ASSERT_TRUE(AddNewRec売上期首(t->WorkDb));
    grid()->refresh();
    typeCell(0, col::請求先名, QStringLiteral("青木"));
    // Return in the balance column also appends an empty line. The single ledger row expected at
    // the end shows that only the filled line was registered.
    typeCell(0, col::残高, QStringLiteral("12000"), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_F5);
    settle();
    ASSERT_FALSE(t.messages().shown.isEmpty());
    EXPECT_EQ(t.messages().shown.last().text, QStringLiteral("データ  売掛期首 を登録しました。"));
    EXPECT_EQ(w.cmbアプリ名->text(), QStringLiteral("販売管理Orm"));
    EXPECT_EQ(w.txtSrcPath->text(), QStringLiteral("c:\\HanbaiOrm\\data\\OrmData.mdb"));
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(test::countRows(t.ctx(), QStringLiteral("顧客元帳")), 1);
}

// The same cell takes all the values in turn. 1000000000 follows the accepted -999999999, so an
// empty cell afterwards shows that a value out of range clears the balance and does not leave the
// earlier one.
TEST_F(HosyuTest, balance_cells_keep_only_numbers_within_range_and_enter_appends_a_line) {
    Hosyu& w = open();
    ASSERT_TRUE(AddNewRec売上期首(t->WorkDb));
    grid()->refresh();
    const struct {
        const char16_t* typed;
        std::optional<qint64> kept;
    } cases[] = {{u"999999999", 999'999'999},
                 {u"-999999999", -999'999'999},
                 {u"1000000000", {}},
                 {u"-1000000000", {}},
                 {u"abc", {}},
                 {u"0", {}}};
    for (const auto& c : cases) {
        typeCell(0, col::残高, QString::fromUtf16(c.typed));
        EXPECT_EQ(Money::fromVariant(grid()->value(0, col::残高)),
                  c.kept ? std::optional(yen(*c.kept)) : std::nullopt)
            << QString::fromUtf16(c.typed).toStdString();
    }
    // Zero is the one input that depends on a setting: the loop above expects an empty cell for
    // it, while with this switch on it is kept as a balance of 0.
    t->settings.ShowZeroQtyPrice = true;
    typeCell(0, col::残高, QStringLiteral("0"));
    EXPECT_EQ(Money::fromVariant(grid()->value(0, col::残高)), yen(0));

    // Return commits the balance and appends a line, so one line becomes two and the cursor lands
    // in the name column of the new one. The 500 replaces the 0 before it, so the total is 500.
    typeCell(0, col::残高, QStringLiteral("500"), Qt::Key_Return);
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), col::請求先名);
    EXPECT_EQ(w.txt合計->value(), yen(500));
    // The input method is open in the name and group columns only.
    ASSERT_FALSE(ime.calls.isEmpty());
    EXPECT_TRUE(ime.calls.last().second);
    grid()->setCol(col::残高);
    settle();
    EXPECT_FALSE(ime.calls.last().second);
}

TEST_F(HosyuTest, page_keys_act_on_the_first_page_only_and_the_lookup_fills_the_line) {
    Hosyu& w = open();
    lookups.customers = {{QStringLiteral("青木"), QStringLiteral("本店")}};
    grid()->setFocus();
    key(Qt::Key_F3);
    EXPECT_EQ(lookups.asked, 1);
    EXPECT_EQ(grid()->value(0, col::請求先名).toString(), QStringLiteral("青木"));
    EXPECT_EQ(grid()->value(0, col::グループ名).toString(), QStringLiteral("本店"));
    for (int page = 1; page < 4; ++page) {
        w.SSTab1->setCurrentIndex(page);
        t.messages().shown.clear();
        // The keys go to the window itself, so the result does not depend on which control has the
        // focus on that page. The lookup count stays at 1 and no message appears, so none of the
        // three keys had an effect.
        for (int k : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F6}) QTest::keyClick(&w, Qt::Key(k));
        settle();
        EXPECT_EQ(lookups.asked, 1);
        EXPECT_TRUE(t.messages().shown.isEmpty());
    }
}

TEST_F(HosyuTest, date_box_fits_the_era_setting) {
    for (const char16_t* era : {u"和暦", u"西暦"}) {
        SCOPED_TRACE(QString::fromUtf16(era).toStdString());
        t->settings.EraDisplaySetting = QString::fromUtf16(era);
        // A new screen is built in each round, after the setting has been changed, because the
        // sizes are checked straight after construction.
        Hosyu w(shell, lookups);
        const bool western = QString::fromUtf16(era) == QStringLiteral("西暦");
        // The widths are given in units of 15 to the pixel: the western form needs 1335 / 15 = 89
        // pixels and the era form 2340 / 15 = 156. The frame around the box changes with it, from
        // 137 to 205.
        EXPECT_EQ(w.txt日付->width(), (western ? 1335 : 2340) / 15);
        EXPECT_EQ(w.ImFrame3D4->width(), (western ? 2055 : 3075) / 15);
        EXPECT_EQ(w.txt日付->displayPattern(),
                  western ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("ggg ee年mm月dd日"));
    }
}

TEST_F(HosyuTest, every_page_shows_its_controls_whole_under_the_tab_strip) {
    test::expectPagesShowControlsWhole(*open().SSTab1);
}

TEST_F(HosyuTest, esc_leaves_the_hint_open_while_close_closes_both_and_back_stays_on_empty_stack) {
    Hosyu& w = open();
    w.cmdHint1->click();
    settle();
    ASSERT_NE(shell.windows.find(QStringLiteral("Hint")), nullptr);
    EXPECT_EQ(shell.hint.HintCtlName, QStringLiteral("cmdHint1"));
    EXPECT_EQ(shell.hint.HintFormTitle, QStringLiteral("保守"));
    // The hint window has just been opened on top, so the maintenance screen must be made active
    // again or Esc would not reach it.
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    key(Qt::Key_Escape);
    // Plain event processing leaves deferred deletes waiting, so they are sent by hand to finish
    // the close before the windows are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.windows.find(QStringLiteral("Hosyu")), nullptr);
    EXPECT_NE(shell.windows.find(QStringLiteral("Hint")), nullptr);

    // The hint window is still open from the first half, which is what lets the close button show
    // that it takes both windows away.
    Hosyu& again = open();
    while (!shell.formStack.isEmpty()) shell.formStack.pop();
    // With an empty form stack there is no screen to go back to, so the button must leave this one
    // open.
    again.cmd戻る->click();
    settle();
    EXPECT_NE(shell.windows.find(QStringLiteral("Hosyu")), nullptr);  // stays open
    again.cmd閉じる->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.windows.find(QStringLiteral("Hosyu")), nullptr);
    EXPECT_EQ(shell.windows.find(QStringLiteral("Hint")), nullptr);
}

TEST_F(HosyuTest, take_over_group_presets_its_paths_and_browses_for_a_folder) {
    Hosyu& w = open();
    w.SSTab1->setCurrentIndex(3);
    // The preset and the browsed path use different file names: choosing a folder gives the folder
    // plus the name with 2K in it, so folder F becomes F\OrmaData2K.mdb for the first product.
    const struct {
        const char16_t* product;
        const char16_t* preset;
        const char16_t* browsed;
    } cases[] = {{u"販売管理Orma", u"c:\\HanbaiOrm\\data\\OrmaData.mdb", u"F\\OrmaData2K.mdb"},
                 {u"販売管理Orm", u"c:\\HanbaiOrm\\data\\OrmData.mdb", u"F\\OrmData2K.mdb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.product).toStdString());
        w.cmbアプリ名->setText(QString::fromUtf16(c.product));
        w.cmbアプリ名_Click();
        EXPECT_EQ(w.txtSrcPath->text(), QString::fromUtf16(c.preset));
        // Only one folder is queued, so the second browse finds none and counts as cancelled; the
        // path must stay as it was.
        t.dialogs().folders.enqueue(QStringLiteral("F"));
        w.cmdCnv参照->click();
        EXPECT_EQ(w.txtSrcPath->text(), QString::fromUtf16(c.browsed));
        w.cmdCnv参照->click();  // cancelled
        EXPECT_EQ(w.txtSrcPath->text(), QString::fromUtf16(c.browsed));
    }
    EXPECT_TRUE(w.grpConvert->isEnabled());
}

TEST_F(HosyuTest, take_over_runs_then_asks_for_the_recalculation) {
    Hosyu& w = open();
    w.SSTab1->setCurrentIndex(3);
    QTemporaryDir dir;
    w.txtSrcPath->setText(dir.filePath(QStringLiteral("none.mdb")));
    // Even when the source file is missing, the recalculation is offered after the notice, so two
    // replies are needed.
    t.messages().answer(true);  // the OK box
    t.messages().answer(false);
    w.cmdCnv読込->click();
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[0].text,
              QStringLiteral("指定された場所にデータはありません。\n探したファイル: ") +
                  dir.filePath(QStringLiteral("none.mdb")));
    EXPECT_EQ(t.messages().shown[1].text, QStringLiteral("残高再計算をします、よろしいですか"));

    const QString path = dir.filePath(QStringLiteral("OrmaData2K.mdb"));
    {
        // The inner block ends the builder's life before the screen opens the file it wrote.
        test::LegacyFileBuilder old(path);
        old.row(QStringLiteral("顧客マスタ"), {QStringLiteral("code"), QStringLiteral("名称")},
                {1, QStringLiteral("青木")});
        old.row(QStringLiteral("顧客元帳ヘッダ"),
                {QStringLiteral("伝票番号"), QStringLiteral("日付")},
                {7, QStringLiteral("2004-05-01")});
        // The stored balance 999 does not agree with the single amount of 500, so the accepted
        // recalculation has something to correct.
        old.row(QStringLiteral("顧客元帳"),
                {QStringLiteral("顧客コード"), QStringLiteral("日付"), QStringLiteral("伝票番号"),
                 QStringLiteral("伝票区分"), QStringLiteral("行番号"), QStringLiteral("金額"),
                 QStringLiteral("残高")},
                {1, QStringLiteral("2004-05-01 10:00:00"), 7, 1, 1, 500, 999});
    }
    t.messages().shown.clear();
    w.cmbアプリ名->setText(QStringLiteral("販売管理Orma"));
    w.txtSrcPath->setText(path);
    t.messages().answer(true);
    w.cmdCnv読込->click();
    QStringList texts;
    for (const core::Message& m : t.messages().shown) texts.append(m.text);
    // Tables absent from the old file are listed in the closing message but do not stop the
    // conversion; the customer and ledger tables still come across.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("コンバートが終了しました\n"
                                                 "次の表は見つかりませんでした。\n・自社情報\n"
                                                 "・商品マスタ\n・コードマスタ\n・商品売上実績"),
                                  QStringLiteral("残高再計算をします、よろしいですか"),
                                  QStringLiteral("残高の再計算を終わりました")}));
    // The progress panel is hidden again but keeps its last texts, which show the final stage and
    // the last customer handled.
    EXPECT_FALSE(w.Cnコンバート->isVisible());
    EXPECT_EQ(w.Lblコンバート->text(), QStringLiteral("売上実績をコンバートしています････"));
    EXPECT_EQ(w.lblコンバート2->text(), QStringLiteral("青木"));
    EXPECT_EQ(test::countRows(t.ctx(), QStringLiteral("顧客元帳")), 1);
}

// An open screen that counts what it is told of the stored slips.
class SlipWatcher : public core::ScreenWindow {
public:
    explicit SlipWatcher(core::AppShell& shell)
        : core::ScreenWindow(shell, QStringLiteral("Watcher"), QString(), 1500, 1500) {}
    int told = 0;
    int restored = 0;

protected:
    void storedSlipsChanged(core::StoredSlipsChange why) override {
        ++told;
        // The comparison adds 1 for a restore and 0 for another reason, so restored counts a part
        // of told.
        restored += why == core::StoredSlipsChange::Restored;
    }
};

// The other open screens learn when the slips changed under them: after a loaded data file and
// after a deletion that clears the slips; not after one that keeps them, nor after a load that
// replaced nothing.
TEST_F(HosyuTest, open_screens_learn_of_a_restore_and_of_a_deletion_of_the_slips) {
    Hosyu& h = open();
    auto* watcher = new SlipWatcher(shell);
    // Joining the shell's window list is what makes the watcher one of the open screens that are
    // told.
    shell.windows.add(QStringLiteral("Watcher"), watcher);
    QTemporaryDir disk;
    const QString backup = disk.filePath(QStringLiteral("backup.mdb"));
    t.dialogs().files.enqueue(backup);
    // The backup is written before the deletions, as the restores at the end need a file with
    // valid data.
    h.cmdHD書込->click();

    const struct {
        int button;  // cmd一括削除[button]
        bool told;
    } deletions[] = {{1, true}, {3, false}, {4, false}, {5, true}, {6, true}};
    for (const auto& d : deletions) {
        SCOPED_TRACE(d.button);
        // Compared with the count before the click, a declined deletion must add nothing, and an
        // accepted one exactly 1 if it clears slips. Buttons 1, 5 and 6 do, so the count is 3
        // after the loop.
        const int before = watcher->told;
        t.messages().answer(false);
        h.cmd一括削除[d.button]->click();
        EXPECT_EQ(watcher->told, before);
        t.messages().answer(true);
        h.cmd一括削除[d.button]->click();
        EXPECT_EQ(watcher->told, before + (d.told ? 1 : 0));
    }
    EXPECT_EQ(watcher->restored, 0);

    const int before = watcher->told;
    t.dialogs().files.enqueue(backup);
    // Declining to replace the current data leaves the stored slips alone, so no screen is told.
    // The accepted load that follows adds one notice, marked as a restore.
    t.dialogs().replaces.enqueue(false);
    h.cmdHD読込->click();
    EXPECT_EQ(watcher->told, before);
    t.dialogs().files.enqueue(backup);
    t.dialogs().replaces.enqueue(true);
    h.cmdHD読込->click();
    EXPECT_EQ(watcher->told, before + 1);
    EXPECT_EQ(watcher->restored, 1);
}

}  // namespace
}  // namespace rivo::maintenance

namespace rivo::maintenance {
namespace {

// A typed folder is a disk: the set written from page 1 comes back from it, and the first page
// shows the restored file's opening balances.
TEST_F(HosyuTest, floppy_set_written_to_a_typed_folder_restores_the_data_file) {
    // An opening balance has kind 0 and slip 0 and needs no header. It is the one row that must
    // come back from the disk.
    test::insertRow(t.ctx(), {.billName = QStringLiteral("山田"),
                              .at = QDateTime(kToday, QTime()),
                              .slip = 0,
                              .kind = 0,
                              .amount = yen(5000),
                              .balance = yen(5000)});
    QTemporaryDir disk;
    Hosyu& h = open();
    h.SSTab1->setCurrentIndex(1);
    h.cmbFDD->setEditText(disk.path());
    // The archiver's report, the disk count, then the first disk is in its drive.
    for (int i = 0; i < 3; ++i) t.messages().answer(true);
    h.cmdFD書込->click();
    settle();
    EXPECT_TRUE(QFile::exists(disk.path() + QStringLiteral("/ormanctl")));
    EXPECT_FALSE(h.CnFddMsg->isVisible());
    EXPECT_EQ(t.messages().shown.last().text, QStringLiteral("保存が終了しました。"));

    // The ledger is emptied after saving, so a row found later can only have come from the set.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\"")));
    // The set's first disk, its count, then the disk in its drive.
    for (int i = 0; i < 3; ++i) t.messages().answer(true);
    h.cmdFD読込->click();
    settle();
    EXPECT_EQ(test::ledgerRows(t.ctx()).size(), 1);
    EXPECT_EQ(h.Grid明細->rowCount(), 1) << "the first page reads the restored file";
    EXPECT_FALSE(h.CnFddMsg->isVisible());
}

}  // namespace
}  // namespace rivo::maintenance

namespace rivo::maintenance {

// Balances are whole yen: a fraction is refused and the cell keeps its balance, so the page
// total and the registered row are what the grid shows.
TEST_F(HosyuTest, a_balance_with_a_fraction_of_a_yen_keeps_the_previous_balance) {
    Hosyu& w = open();
    ASSERT_TRUE(AddNewRec売上期首(t->WorkDb));
    grid()->refresh();
    typeCell(0, col::残高, QStringLiteral("500"));
    // Unlike a number out of range, which empties the cell, a fraction is turned away with a
    // notice and the 500 stays in both the cell and the total.
    typeCell(0, col::残高, QStringLiteral("0.5"));
    EXPECT_EQ(Money::fromVariant(grid()->value(0, col::残高)), yen(500));
    EXPECT_EQ(widgets::inputNotice(grid()->viewport()),
              QStringLiteral("小数は入りません。前の値のままです。"));
    EXPECT_EQ(w.txt合計->value(), yen(500));
}

}  // namespace rivo::maintenance
