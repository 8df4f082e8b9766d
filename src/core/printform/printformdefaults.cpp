/*
 * Keeps one compact entry per paper form and expands it into column and value pairs on request.
 * DefaultPrintFormRow finds the entry by its code and rowOf builds the row, composing the font
 * columns from a stem and a suffix. The table is built on first use and kept for the rest of the
 * run. A column that an entry does not mention is absent from the row, not stored as 0.
 */
#include "core/printform/printformdefaults.h"

namespace rivo::core {

namespace {

using Columns = QList<const char16_t*>;

// What each form's settings dialog shows after its clear step and stores when registered
// unchanged: the columns that dialog writes, and no others.
struct FormDefaults {
    // Only pointers are kept, here and in the lists below, so the texts must be literals or
    // otherwise outlive the static table.
    const char16_t* code;
    Columns titles;  // タイトル1, タイトル2, タイトル3 in turn
    Columns zeros;   // offsets (and the ruled-line colour, black) stored as 0
    Columns on;      // switches stored ticked
    Columns off;     // switches stored unticked
    bool header;     // the four header blocks: no face, names 14 pt, information 11 pt
    bool receipt;    // the four receipt blocks: no face, 14, 11, 14 and 20 pt
    // Null leaves 領収書番号区分 out of the row, as for Q610, which has receipt blocks but names no kind;
    // LoadPrintForm then falls back to "売上伝票".
    const char16_t* receiptKind = nullptr;
};

// The two-copy slips without a receipt stub, D630 and D650, share their dialog's defaults.
FormDefaults twoCopySlip(const char16_t* code) {
    return {
        code,
        {u"売上伝票(控)", u"売上伝票"},
        {u"TM", u"LM", u"T1", u"T2", u"TM1", u"TM2"},
        {u"自社情報印刷", u"単価印刷1", u"単価印刷2", u"金額印刷1", u"金額印刷2", u"電話番号印刷"},
        {},
        true,
        false};
}

const QList<FormDefaults>& forms() {
    // The entries are positional: the two booleans after the on and off lists are header, then
    // receipt, so Q610 with false, true has receipt blocks only. The order of the entries is the
    // order DefaultPrintFormCodes returns.
    static const QList<FormDefaults> all{
        {u"LC610U", {u"売上元帳"}, {u"LM", u"TM"}, {}, {}, false, false},
        {u"LC620U", {u"売上元帳"}, {u"LM", u"TM"}, {}, {}, false, false},
        {u"D610",
         {u"売上伝票(控)", u"売上伝票", u"請求書"},
         {u"TM", u"LM", u"T1", u"T2", u"T3", u"TM1", u"TM2", u"TM3"},
         {u"自社情報印刷", u"単価印刷1", u"単価印刷2", u"単価印刷3", u"金額印刷1", u"金額印刷2",
          u"金額印刷3", u"電話番号印刷"},
         {},
         true,
         false},
        {u"D620",
         {u"売上伝票(控)", u"売上伝票"},
         {u"TM", u"LM", u"T1", u"T2", u"TM1", u"TM2", u"TM3"},
         {u"自社情報印刷", u"単価印刷1", u"単価印刷2", u"金額印刷1", u"金額印刷2", u"電話番号印刷",
          u"領収書番号印刷"},
         {},
         true,
         true,
         u"売上伝票"},
        twoCopySlip(u"D630"),
        {u"D640",
         {u"売上伝票"},
         {u"TM", u"LM", u"T1"},
         {u"自社情報印刷", u"単価印刷1", u"金額印刷1", u"電話番号印刷"},
         {},
         true,
         false},
        twoCopySlip(u"D650"),
        {u"DA4",
         {u"売上伝票"},
         {u"TM", u"LM", u"T1", u"白紙罫線色"},
         {u"自社情報印刷"},
         {},
         true,
         false},
        {u"Q610", {}, {u"TM", u"LM"}, {u"自社情報印刷"}, {u"領収書番号印刷"}, false, true},
        {u"B610", {}, {u"TM", u"LM"}, {u"自社情報印刷"}, {u"数量計印刷"}, true, false},
        {u"B620", {u""}, {u"TM", u"LM", u"T1"}, {u"自社情報印刷"}, {u"数量計印刷"}, true, false},
        {u"B630", {u""}, {u"TM", u"LM", u"T1"}, {u"自社情報印刷"}, {u"数量計印刷"}, true, false},
        {u"B640", {u""}, {u"TM", u"LM", u"T1"}, {u"自社情報印刷"}, {u"数量計印刷"}, true, false},
        {u"B650",
         {u"請求書"},
         {u"TM", u"LM", u"T1"},
         {u"数量計印刷", u"自社情報印刷", u"領収書番号印刷"},
         {},
         true,
         true,
         u"売上伝票"},
        {u"B710",
         {u"納品書", u"請求書"},
         {u"T1", u"T2", u"LM", u"TM"},
         {u"領収書番号印刷", u"領収証日付印刷", u"自社情報印刷"},
         {},
         true,
         true,
         u"売上伝票"},
        {u"B810", {}, {u"TM", u"LM", u"TM1", u"TM2", u"TM3"}, {u"自社情報印刷"}, {}, true, false},
        {u"BA4",
         {u"請求書"},
         {u"TM", u"LM", u"T1", u"白紙罫線色"},
         {u"自社情報印刷"},
         {},
         true,
         false},
    };
    return all;
}

// A title as the dialog stores it: an empty box is the empty text, not Null.
QString text(const char16_t* title) {
    const QString t = QString::fromUtf16(title);
    // isEmpty() is true for a null QString as well, so either kind leaves here as the non-null
    // empty text.
    return t.isEmpty() ? QStringLiteral("") : t;
}

// Each block yields two columns: the stem 顧客名 with 14.0 gives 顧客名フォント as Null and 顧客名サイズ as 14.
// The stems must therefore match the start of the column names exactly.
void addBlocks(db::FieldValues& row, const QList<std::pair<const char16_t*, double>>& blocks) {
    for (const auto& [stem, size] : blocks) {
        row.append({QString::fromUtf16(stem) + QStringLiteral("フォント"), QVariant()});
        row.append({QString::fromUtf16(stem) + QStringLiteral("サイズ"), size});
    }
}

// Expands an entry into its row. D640 gives 19 columns: the code, one title, three zeros, four
// switches, eight block columns and two bold flags. Nothing here removes duplicates, so a column
// may stand in only one of an entry's lists.
db::FieldValues rowOf(const FormDefaults& f) {
    db::FieldValues row{{QStringLiteral("型番"), QString::fromUtf16(f.code)}};
    // A list holding one empty title still writes タイトル1, while an empty list writes no title
    // column: B620 has the column, B610 does not.
    for (int n = 0; n < f.titles.size(); ++n)
        row.append({QStringLiteral("タイトル%1").arg(n + 1), text(f.titles[n])});
    for (const char16_t* column : f.zeros) row.append({QString::fromUtf16(column), 0});
    for (const char16_t* column : f.on) row.append({QString::fromUtf16(column), 1});
    // The explicit 0 matters: nullDefaults() has 数量計印刷 on, so B610 would load with it on if the
    // column were left out.
    for (const char16_t* column : f.off) row.append({QString::fromUtf16(column), 0});
    if (f.header) {
        // These sizes win over nullDefaults(): without a stored row D610 loads 顧客名サイズ as 14, while
        // Q610, which has no header blocks, loads 12.
        addBlocks(row,
                  {{u"顧客名", 14.0}, {u"自社名", 14.0}, {u"顧客情報", 11.0}, {u"自社情報", 11.0}});
        row.append({QStringLiteral("顧客名太字"), 0});
        row.append({QStringLiteral("自社名太字"), 0});
    }
    if (f.receipt)
        addBlocks(row, {{u"領収書自社名", 14.0},
                        {u"領収書自社情報", 11.0},
                        {u"領収書顧客名", 14.0},
                        {u"領収書金額", 20.0}});
    if (f.receiptKind)
        row.append({QStringLiteral("領収書番号区分"), QString::fromUtf16(f.receiptKind)});
    return row;
}

}  // namespace

std::optional<db::FieldValues> DefaultPrintFormRow(const QString& code) {
    for (const FormDefaults& f : forms())
        if (code == QString::fromUtf16(f.code)) return rowOf(f);
    return std::nullopt;
}

QStringList DefaultPrintFormCodes() {
    QStringList codes;
    for (const FormDefaults& f : forms()) codes << QString::fromUtf16(f.code);
    return codes;
}

}  // namespace rivo::core
