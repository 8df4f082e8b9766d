// Each dialog's field table, typed from the forms' own tables: what clearing, reading and
// registering store, driven through the row logic and the store without a window.
#include <gtest/gtest.h>

#include "platform/db/recordset.h"
#include "printsettings/common/printformentry.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/slips/slipprofiles.h"
#include "rowcheck.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::printsettings;
using test::expectRow;
using test::parseRow;
using test::rowText;

namespace {

// Rows are written as column=value, separated by semicolons, with the word null in angle brackets
// for a Null column. Each piece ends in a semicolon so that pieces can be joined as they are. This
// one holds what D610 stores alike whether cleared or read from Nulls.
const QString kSlip3 = QStringLiteral(
    "タイトル1=売上伝票(控);タイトル2=売上伝票;タイトル3=請求書;TM=0;LM=0;T1=0;T2=0;T3=0;TM1=0;"
    "TM2=0;TM3=0;自社名フォント=<null>;顧客名フォント=<null>;顧客情報フォント=<null>;"
    "自社情報フォント=<null>;自社名太字=0;顧客名太字=0;自社情報印刷=1;単価印刷1=1;単価印刷2=1;"
    "単価印刷3=1;金額印刷1=1;金額印刷2=1;金額印刷3=1;電話番号印刷=1;");
const QString kSlip2 = QStringLiteral(
    "タイトル1=売上伝票(控);タイトル2=売上伝票;TM=0;LM=0;T1=0;T2=0;TM1=0;TM2=0;"
    "自社名フォント=<null>;顧客名フォント=<null>;顧客情報フォント=<null>;"
    "自社情報フォント=<null>;自社名太字=0;顧客名太字=0;自社情報印刷=1;単価印刷1=1;単価印刷2=1;"
    "金額印刷1=1;金額印刷2=1;電話番号印刷=1;");
const QString kSlip1 = QStringLiteral(
    "タイトル1=売上伝票;TM=0;LM=0;T1=0;自社名フォント=<null>;顧客名フォント=<null>;"
    "顧客情報フォント=<null>;自社情報フォント=<null>;自社名太字=0;顧客名太字=0;自社情報印刷=1;");
const QString kReceipt = QStringLiteral(
    "領収書自社名フォント=<null>;領収書自社情報フォント=<null>;領収書顧客名フォント=<null>;"
    "領収書金額フォント=<null>;");
// A size falls back differently on each path. 顧客情報サイズ is 11 when cleared, 12 when a Null or 0 is
// read and 11 when emptied; 自社情報サイズ is 11, 12 and 12. The three strings must therefore stay
// separate.
const QString kSizesClear =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=11;自社情報サイズ=11;");
const QString kSizesRead =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=12;自社情報サイズ=12;");
const QString kSizesEmpty =
    QStringLiteral("自社名サイズ=14;顧客名サイズ=14;顧客情報サイズ=11;自社情報サイズ=12;");
// The receipt amount moves furthest: 20 when cleared or emptied, but 12 when read from a Null or
// 0.
const QString kReceiptClear = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=11;領収書顧客名サイズ=14;領収書金額サイズ=20;");
const QString kReceiptRead = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=12;領収書顧客名サイズ=12;領収書金額サイズ=12;");
const QString kReceiptEmpty = QStringLiteral(
    "領収書自社名サイズ=14;領収書自社情報サイズ=12;領収書顧客名サイズ=14;領収書金額サイズ=20;");
// Emptied titles store the empty text, emptied LM and TM their empty value, other offsets 0.
const QString kEmptied = QStringLiteral("LM=<null>;TM=<null>;タイトル1=;");
const QString kEmptied2 = kEmptied + QStringLiteral("タイトル2=;");

}  // namespace

// Builds the dialogs' expected columns from the typed pieces above.
struct Expected {
    QString name;
    PrintFormProfile (*profile)();
    // clear is what is stored after clearing with no row, read after reading Nulls or zero sizes,
    // and empty after the fields are wiped.
    QString clear, read, empty;
};

// The rows are assembled from the pieces above. The empty column appends kEmptied after strings
// that already hold タイトル1, LM and TM, so it depends on the later entry winning when a name occurs
// twice.
static QList<Expected> expectations() {
    const QString d610 = kSlip3;
    const QString two = kSlip2;
    const QString d620 = kSlip2 + kReceipt + QStringLiteral("TM3=0;領収書番号印刷=1;");
    const QString one = kSlip1 + QStringLiteral("単価印刷1=1;金額印刷1=1;電話番号印刷=1;");
    const QString da4 = kSlip1 + QStringLiteral("白紙罫線色=0;");
    const QString q610 = kReceipt + QStringLiteral("TM=0;LM=0;自社情報印刷=1;");
    // LC620U clears to 売上元帳 yet reads a Null title as 顧客元帳, unlike LC610U, which uses 売上元帳 for
    // both.
    return {
        {"LC610U", slips::SetPrnLC610U, "タイトル1=売上元帳;LM=0;TM=0",
         "タイトル1=売上元帳;LM=0;TM=0", "タイトル1=;LM=<null>;TM=<null>"},
        {"LC620U", slips::SetPrnLC620U, "タイトル1=売上元帳;LM=0;TM=0",
         "タイトル1=顧客元帳;LM=0;TM=0", "タイトル1=;LM=<null>;TM=<null>"},
        {"D610", slips::SetPrnD610, d610 + kSizesClear, d610 + kSizesRead,
         d610 + kSizesEmpty + kEmptied2 + "タイトル3="},
        {"D620", slips::SetPrnD620, d620 + kSizesClear + kReceiptClear + "領収書番号区分=売上伝票",
         d620 + kSizesRead + kReceiptRead + "領収書番号区分=売上伝票",
         d620 + kSizesEmpty + kReceiptEmpty + kEmptied2 + "領収書番号区分=売上伝票"},
        {"D630", slips::SetPrnD630, two + kSizesClear, two + kSizesRead,
         two + kSizesEmpty + kEmptied2},
        {"D640", slips::SetPrnD640, one + kSizesClear, one + kSizesRead,
         one + kSizesEmpty + kEmptied},
        {"D650", slips::SetPrnD650, two + kSizesClear, two + kSizesRead,
         two + kSizesEmpty + kEmptied2},
        // The colour is black until read or picked; a Null colour leaves it.
        {"DA4", slips::SetPrnDA4, da4 + kSizesClear, da4 + kSizesRead,
         da4 + kSizesEmpty + kEmptied},
        // The receipt-number switch stays as it showed: unticked on a first opening, ticked
        // after a Null is read.
        {"Q610", slips::SetPrnQ610, q610 + kReceiptClear + "領収書番号印刷=0",
         q610 + kReceiptRead + "領収書番号印刷=1",
         q610 + kReceiptEmpty + "領収書番号印刷=0;LM=<null>;TM=<null>"},
    };
}

class PrintFormTables : public ::testing::TestWithParam<Expected> {
protected:
    // Leaves the shown values as a dialog with two fonts would have them after clear and before a
    // row is read. The tests start from there.
    void SetUp() override {
        profile = GetParam().profile();
        shown = InitialShown(profile);
        ClearShown(profile, faces, shown);
    }
    bool registerShown() {
        t.messages().answer(true);
        return RegisterPrintForm(t.ctx(), profile, shown);
    }

    test::TestContext t;
    QStringList faces{QStringLiteral("IPAGothic"), QStringLiteral("IPAMincho")};
    PrintFormProfile profile;
    ShownValues shown;
};

TEST_P(PrintFormTables, no_row_registers_exactly_the_clear_column) {
    ASSERT_TRUE(registerShown());
    expectRow(t.ctx(), profile.code, GetParam().clear);
}

// Stores a row, reads it into the shown values and registers them unchanged, so the fallbacks
// become real values in the table. The first pass leaves the columns Null, the second sets only
// the sizes to 0; both must end in the same row.
TEST_P(PrintFormTables, nulls_and_zero_sizes_show_the_read_column_and_store_it_back) {
    for (bool zeros : {false, true}) {
        SCOPED_TRACE(zeros ? "zero sizes" : "nulls");
        db::FieldValues values;
        if (zeros)
            for (const PrintFormField& f : profile.fields)
                if (f.kind == FieldKind::FontSize) values.append({f.field, 0});
        test::storeOnlyRow(t.ctx(), profile.code, values);
        // A copy, since reading leaves some shown values as they were and the second pass must not
        // start from the first one's result.
        ShownValues reading = shown;
        ReadShown(profile, *ReadPrintFormRow(t.ctx(), profile.code), reading);
        t.messages().answer(true);
        ASSERT_TRUE(RegisterPrintForm(t.ctx(), profile, reading));
        expectRow(t.ctx(), profile.code, GetParam().read);
    }
}

TEST_P(PrintFormTables, emptied_controls_store_the_entry_fallbacks) {
    for (const PrintFormField& f : profile.fields) {
        ShownValue& s = shown[f.field];
        if (f.kind == FieldKind::Offset) s.number.reset();
        if (f.kind == FieldKind::Title || f.kind == FieldKind::FontFace ||
            f.kind == FieldKind::FontSize || f.kind == FieldKind::ReceiptNumberKind)
            s.text = QString();
    }
    ASSERT_TRUE(registerShown());
    expectRow(t.ctx(), profile.code, GetParam().empty);
}

// Stored values must come back as they were, even a face such as NoSuchFont that is not among the
// two offered, and an empty title must not turn into the default one.
TEST_P(PrintFormTables, other_values_round_trip_and_columns_outside_the_table_survive) {
    db::FieldValues values;
    QStringList expected;
    // Flipped before use, so the first offset gets -99999, the next 99999, and so on.
    int sign = 1;
    // The clear string doubles as the list of the form's columns. Endings are matched before the
    // looser test for 印刷, which also has to catch names with a digit after it, such as 単価印刷1.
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
            v = 0;
        else if (field == QStringLiteral("白紙罫線色"))
            v = 255;
        else
            v = (sign = -sign) * 99999;
        values.append({field, v});
        expected << field + u'=' + rowText(v);
    }
    // These two columns are in none of the field lists above. Registration must write its own
    // columns only, so both are expected back unchanged.
    values.append({QStringLiteral("印鑑タイトル1"), QStringLiteral("印")});
    values.append({QStringLiteral("数量計印刷"), 1});
    test::storeOnlyRow(t.ctx(), profile.code, values);
    ReadShown(profile, *ReadPrintFormRow(t.ctx(), profile.code), shown);
    ASSERT_TRUE(registerShown());
    expectRow(t.ctx(), profile.code, expected.join(u';'),
              {{QStringLiteral("印鑑タイトル1"), QStringLiteral("印")},
               {QStringLiteral("数量計印刷"), QStringLiteral("1")}});
}

// The form's name becomes the end of each test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, PrintFormTables, ::testing::ValuesIn(expectations().toVector()),
                         [](const auto& info) { return info.param.name.toStdString(); });
