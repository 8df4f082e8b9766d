// Each invoice dialog's field table, typed from the forms' own tables: what clearing, reading
// and registering store, the lists, and the columns each dialog leaves alone.
#include <gtest/gtest.h>

#include "printsettings/common/printformentry.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/invoices/invoiceprofiles.h"
#include "rowcheck.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::printsettings;
using test::expectRow;
using test::parseRow;
using test::rowText;

namespace {

// Part of all three columns of every dialog: clearing, reading Null and emptying the box all leave
// a face as Null, not as an empty text.
const QString kFaces = QStringLiteral(
    "自社名フォント=<null>;顧客名フォント=<null>;顧客情報フォント=<null>;自社情報フォント=<null>;"
    "自社名太字=0;顧客名太字=0;");
const QString kReceiptFaces = QStringLiteral(
    "領収書自社名フォント=<null>;領収書自社情報フォント=<null>;領収書顧客名フォント=<null>;"
    "領収書金額フォント=<null>;");
// The next three texts differ only in the information sizes. Clearing gives 11 for both and
// reading a Null or 0 gives 12 for both, but an emptied box stores 11 for 顧客情報サイズ and 12 for
// 自社情報サイズ, so they can't be merged.
const QString kSizesClear =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=11;自社情報サイズ=11;");
const QString kSizesRead =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=12;自社情報サイズ=12;");
const QString kSizesEmpty =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=11;自社情報サイズ=12;");
const QString kReceiptClear = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=11;領収書顧客名サイズ=14;領収書金額サイズ=20;");
// The amount shows how far the receipt defaults part: 20 when cleared, 12 when read from Null, 20
// again from an emptied box. Only 領収書自社名サイズ is 14 in all three.
const QString kReceiptRead = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=12;領収書顧客名サイズ=12;領収書金額サイズ=12;");
const QString kReceiptEmpty = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=12;領収書顧客名サイズ=14;領収書金額サイズ=20;");
// Appended after a text that already says LM=0 and TM=0, so the later entry for a column has to
// win.
const QString kMarginsEmpty = QStringLiteral("LM=<null>;TM=<null>;");

// Columns no invoice dialog names, and the ones only some of them write; each dialog that
// lacks one must leave it as stored.
const db::FieldValues kOthers{{"タイトル1", "題"},
                              {"タイトル2", "副"},
                              {"タイトル3", "三"},
                              {"T1", 77},
                              {"T2", 88},
                              {"T3", 99},
                              {"TM1", 11},
                              {"数量計印刷", 1},
                              {"電話番号印刷", 1},
                              {"領収証日付印刷", 0},
                              {"印鑑タイトル1", "印"},
                              {"白紙罫線色", 5}};

// One dialog's expected rows, each written as "column=value" pairs joined by semicolons. The three
// texts belong to three tests: registering after clearing, after reading Nulls or zero sizes, and
// after emptying the controls.
struct Expected {
    QString name;
    // A function and not a profile, so that each test builds its own in SetUp.
    PrintFormProfile (*profile)();
    QString clear, read, empty;
};

// Joins the rows from shared pieces. A piece that others may follow must end in a semicolon, or
// its last value would run into the next column's name.
QList<Expected> expectations() {
    const QString b610 = kFaces + "TM=0;LM=0;自社情報印刷=1;数量計印刷=0;";
    // B620 to B640: a cleared title is empty, a Null one reads "請求書"; T1 stores the box's
    // value, so an emptied box stores Null.
    const QString titled = kFaces + "TM=0;LM=0;T1=0;自社情報印刷=1;数量計印刷=0;";
    const QString receipt =
        kFaces + kReceiptFaces +
        "TM=0;LM=0;T1=0;自社情報印刷=1;領収書番号印刷=1;領収書番号区分=売上伝票;";
    // B650 edits 数量計印刷 and B710 does not; B710 has T2 and 領収証日付印刷 instead. A column listed for the
    // wrong form would make the tests demand a value the dialog never writes.
    const QString b650 = receipt + "数量計印刷=1;";
    const QString b710 = receipt + "T2=0;領収証日付印刷=1;";
    // When the boxes are emptied, only LM and TM turn to Null here; TM1 to TM3 stay 0.
    const QString b810 = kFaces + "TM=0;LM=0;TM1=0;TM2=0;TM3=0;自社情報印刷=1;";
    const QString ba4 = kFaces + "TM=0;LM=0;T1=0;自社情報印刷=1;白紙罫線色=0;";
    QList<Expected> list{
        {"B610", invoices::SetPrnB610, b610 + kSizesClear, b610 + kSizesRead,
         b610 + kSizesEmpty + kMarginsEmpty},
    };
    using Profile = PrintFormProfile (*)();
    const std::pair<QString, Profile> titledForms[] = {{"B620", invoices::SetPrnB620},
                                                       {"B630", invoices::SetPrnB630},
                                                       {"B640", invoices::SetPrnB640}};
    for (const auto& [name, profile] : titledForms)
        list.append({name, profile,
                     titled + kSizesClear + "タイトル1=", titled + kSizesRead + "タイトル1=請求書",
                     titled + kSizesEmpty + kMarginsEmpty + "タイトル1=;T1=<null>"});
    // On the forms below that have T1, it stays 0 in the empty column, unlike on B620 to B640. An
    // emptied title is stored as the empty text, though a Null one reads as the form's default
    // title.
    list += QList<Expected>{
        {"B650", invoices::SetPrnB650, b650 + kSizesClear + kReceiptClear + "タイトル1=請求書",
         b650 + kSizesRead + kReceiptRead + "タイトル1=請求書",
         b650 + kSizesEmpty + kReceiptEmpty + kMarginsEmpty + "タイトル1="},
        {"B710", invoices::SetPrnB710,
         b710 + kSizesClear + kReceiptClear + "タイトル1=納品書;タイトル2=請求書",
         b710 + kSizesRead + kReceiptRead + "タイトル1=納品書;タイトル2=請求書",
         b710 + kSizesEmpty + kReceiptEmpty + kMarginsEmpty + "タイトル1=;タイトル2="},
        {"B810", invoices::SetPrnB810, b810 + kSizesClear, b810 + kSizesRead,
         b810 + kSizesEmpty + kMarginsEmpty},
        // The colour stays black until read or picked; a Null colour leaves it.
        {"BA4", invoices::SetPrnBA4, ba4 + kSizesClear + "タイトル1=請求書",
         ba4 + kSizesRead + "タイトル1=請求書", ba4 + kSizesEmpty + kMarginsEmpty + "タイトル1="},
    };
    return list;
}

}  // namespace

// Runs each test below once for each dialog. Google Test makes a new object every time, so no row
// passes from one test to another.
class InvoiceTables : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override {
        profile = GetParam().profile();
        shown = InitialShown(profile);
        // Two faces are on offer here, yet the clear column expects Null faces: clearing fills the
        // list without choosing from it.
        ClearShown(profile, faces, shown);
    }
    // The answer is queued first because registering asks a question before it writes.
    bool registerShown(const ShownValues& values) {
        t.messages().answer(true);
        return RegisterPrintForm(t.ctx(), profile, values);
    }
    ShownValues readBack() {
        // Reads over a copy of the cleared values, so a field that reading leaves alone keeps its
        // cleared value and shown itself does not change. The row must exist.
        ShownValues reading = shown;
        ReadShown(profile, *ReadPrintFormRow(t.ctx(), profile.code), reading);
        return reading;
    }
    // The stored columns of kOthers the profile does not edit.
    QMap<QString, QString> othersKept() const {
        // B610, for example, edits 数量計印刷 but has no title, so タイトル1 is kept as "題" and 数量計印刷 is
        // left out.
        QMap<QString, QString> kept;
        for (const auto& [field, value] : kOthers)
            if (!profile.field(field)) kept.insert(field, rowText(value));
        return kept;
    }

    test::TestContext t;
    QStringList faces{QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")};
    PrintFormProfile profile;
    ShownValues shown;
};

TEST_P(InvoiceTables, no_row_registers_exactly_the_clear_column) {
    ASSERT_TRUE(registerShown(shown));
    expectRow(t.ctx(), profile.code, GetParam().clear);
}

TEST_P(InvoiceTables, nulls_and_zero_sizes_show_the_read_column_and_store_it_back) {
    // Both passes expect the same row, since a stored size of 0 counts as no size. In the first
    // pass the list of values stays empty.
    for (bool zeros : {false, true}) {
        SCOPED_TRACE(zeros ? "zero sizes" : "nulls");
        db::FieldValues values;
        if (zeros)
            for (const PrintFormField& f : profile.fields)
                if (f.kind == FieldKind::FontSize) values.append({f.field, 0});
        // The passes share one context, so this also has to replace what the first pass
        // registered.
        test::storeOnlyRow(t.ctx(), profile.code, values);
        ASSERT_TRUE(registerShown(readBack()));
        expectRow(t.ctx(), profile.code, GetParam().read);
    }
}

TEST_P(InvoiceTables, emptied_controls_store_the_entry_fallbacks) {
    // No row is stored in this test, so what replaces an emptied value can only be a fallback.
    // Flags and the colour are not emptied and keep their cleared values.
    for (const PrintFormField& f : profile.fields) {
        ShownValue& s = shown[f.field];
        // No number is not the same as 0: an emptied LM stores Null.
        if (f.kind == FieldKind::Offset) s.number.reset();
        if (f.kind == FieldKind::Title || f.kind == FieldKind::FontFace ||
            f.kind == FieldKind::FontSize || f.kind == FieldKind::ReceiptNumberKind)
            s.text = QString();
    }
    ASSERT_TRUE(registerShown(shown));
    expectRow(t.ctx(), profile.code, GetParam().empty);
}

// Values off every list come back as stored, and the columns a dialog does not edit keep
// what they hold.
TEST_P(InvoiceTables, stored_values_round_trip_and_other_columns_survive) {
    // Starts with a known value in columns that some dialogs don't edit, so that a stray write to
    // one of them shows.
    db::FieldValues values = kOthers;
    QStringList expected;
    // Turns round before each use, so offsets get -99999 and 99999 by turns, in the sorted order
    // of the columns: on B610 LM gets the negative value and TM the positive one.
    int sign = 1;
    // The columns of the clear text are the ones the dialog edits. Each gets a value by its name:
    // 19 is on none of the size lists, and 自社情報印刷, which clearing sets to 1, gets 0.
    for (const QString& field : parseRow(GetParam().clear).keys()) {
        QVariant v;
        if (field.startsWith(QStringLiteral("タイトル")))
            v = QStringLiteral("");
        else if (field.endsWith(QStringLiteral("サイズ")))
            v = 19;
        else if (field.endsWith(QStringLiteral("フォント")))
            v = QStringLiteral("NoSuchFont");
        else if (field.endsWith(QStringLiteral("区分")))
            v = QStringLiteral("XYZ");
        else if (field.endsWith(QStringLiteral("太字")))
            v = 1;
        else if (field.contains(QStringLiteral("印刷")))
            v = field == QStringLiteral("数量計印刷") ? 1 : 0;
        else if (field == QStringLiteral("白紙罫線色"))
            v = 255;
        else
            v = (sign = -sign) * 99999;
        // Drops the value from kOthers so that a column is not given twice. T1 is replaced in this
        // way on B620 but stays 77 on B610.
        values.removeIf([&](const auto& fv) { return fv.first == field; });
        values.append({field, v});
        expected << field + u'=' + rowText(v);
    }
    test::storeOnlyRow(t.ctx(), profile.code, values);
    ASSERT_TRUE(registerShown(readBack()));
    // Checks the edited columns against the values put in, and the others against what kOthers
    // stored.
    expectRow(t.ctx(), profile.code, expected.join(u';'), othersKept());
}

// The form's code ends each test's name, as in "/B610", so codes must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, InvoiceTables, ::testing::ValuesIn(expectations().toVector()),
                         [](const auto& info) { return info.param.name.toStdString(); });

// The size and kind lists as each form lists them.
TEST(InvoiceLists, each_combo_lists_its_forms_items) {
    const QString name15 = "9,10,11,12,13,14,15,16,17,18,20,22,24,26,28";
    const QString name11 = "9,10,11,12,13,14,15,16,17,18,20";
    const QString info7 = "8,9,10,11,12,13,14";
    const QString receipt = QStringLiteral(
        "領収書自社名サイズ=11,12,14,16,18,20,22,24,26,28,30,32;"
        "領収書自社情報サイズ=8,9,10,11,12,13,14,16,18,20;"
        "領収書顧客名サイズ=11,12,14,16,18,20,22,24,26,28,30,32;"
        "領収書金額サイズ=14,16,18,20,22,24,26,28,30,32,34,36,38;領収書番号区分=独自番号,"
        "売上伝票;");
    // Both name sizes share one list and both information sizes another; the closing semicolon
    // lets the receipt lists follow.
    auto header = [](const QString& names, const QString& info) -> QString {
        return "顧客名サイズ=" + names + ";自社名サイズ=" + names + ";顧客情報サイズ=" + info +
               ";自社情報サイズ=" + info + ";";
    };
    // B650, B710 and BA4 stop at 20 for names where the others go on to 28, and only B810 offers
    // 16 and 18 for information.
    const struct {
        PrintFormProfile profile;
        QString lists;
    } cases[] = {
        {invoices::SetPrnB610(), header(name15, info7)},
        {invoices::SetPrnB620(), header(name15, info7)},
        {invoices::SetPrnB630(), header(name15, info7)},
        {invoices::SetPrnB640(), header(name15, info7)},
        {invoices::SetPrnB650(), header(name11, info7) + receipt},
        {invoices::SetPrnB710(), header(name11, info7) + receipt},
        {invoices::SetPrnB810(), header(name15, "8,9,10,11,12,13,14,16,18")},
        {invoices::SetPrnBA4(), header(name11, info7)},
    };
    const QStringList faces{QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile.code.toStdString());
        ShownValues shown = InitialShown(c.profile);
        ClearShown(c.profile, faces, shown);
        // Only semicolons part the entries, so the commas stay inside a value and a whole list can
        // be compared as one text, order included.
        const QMap<QString, QString> lists = parseRow(c.lists);
        for (const PrintFormField& f : c.profile.fields) {
            if (f.kind == FieldKind::FontFace) {
                EXPECT_EQ(shown[f.field].items, faces);
            }
            if (f.kind != FieldKind::FontSize && f.kind != FieldKind::ReceiptNumberKind) continue;
            // A field missing from the table gives an empty text here, so a combo without an
            // expected list fails unless it has no items.
            EXPECT_EQ(shown[f.field].items.join(u','), lists.value(f.field))
                << f.field.toStdString();
        }
    }
}
