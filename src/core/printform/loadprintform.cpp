/*
 * Copies one settings row into a record of the context's cache. Four tables, one per field type,
 * pair column names with record fields, and a template walks them, asking a lookup function for
 * each value. That function reads either the stored row or the default row built in memory, so
 * both take the same conversion and the same Null handling.
 */
#include "core/printform/loadprintform.h"

#include <functional>

#include "core/context.h"
#include "core/printform/printformdefaults.h"
#include "platform/db/query.h"

namespace rivo::core {

namespace {

// Ties a column name to the record field it fills. A field without an entry in one of the tables
// below is not written by the loader and keeps what the slot held.
template <typename T>
struct Column {
    const char16_t* name;
    T PrintFormRecord::*field;
};

using R = PrintFormRecord;

const Column<QString> kTexts[] = {
    {u"型番", &R::型番},
    {u"タイトル1", &R::タイトル1},
    {u"タイトル2", &R::タイトル2},
    {u"タイトル3", &R::タイトル3},
    {u"顧客名フォント", &R::顧客名フォント},
    {u"顧客情報フォント", &R::顧客情報フォント},
    {u"自社名フォント", &R::自社名フォント},
    {u"自社情報フォント", &R::自社情報フォント},
    {u"自社名位置", &R::自社名位置},
    {u"領収書自社名フォント", &R::領収書自社名フォント},
    {u"領収書自社情報フォント", &R::領収書自社情報フォント},
    {u"領収書顧客名フォント", &R::領収書顧客名フォント},
    {u"領収書金額フォント", &R::領収書金額フォント},
    {u"領収書番号区分", &R::領収書番号区分},
    {u"印鑑タイトル1", &R::印鑑タイトル1},
    {u"印鑑タイトル2", &R::印鑑タイトル2},
    {u"印鑑タイトル3", &R::印鑑タイトル3},
    {u"印鑑タイトル4", &R::印鑑タイトル4},
};

const Column<int> kInts[] = {
    {u"LM", &R::LM},   {u"TM", &R::TM},   {u"TM1", &R::TM1},
    {u"TM2", &R::TM2}, {u"TM3", &R::TM3}, {u"T1", &R::T1},
    {u"T2", &R::T2},   {u"T3", &R::T3},   {u"白紙罫線色", &R::白紙罫線色},
};

const Column<double> kNumbers[] = {
    {u"顧客名サイズ", &R::顧客名サイズ},
    {u"顧客情報サイズ", &R::顧客情報サイズ},
    {u"自社名サイズ", &R::自社名サイズ},
    {u"自社情報サイズ", &R::自社情報サイズ},
    {u"領収書自社名サイズ", &R::領収書自社名サイズ},
    {u"領収書自社情報サイズ", &R::領収書自社情報サイズ},
    {u"領収書顧客名サイズ", &R::領収書顧客名サイズ},
    {u"領収書金額サイズ", &R::領収書金額サイズ},
};

const Column<bool> kFlags[] = {
    {u"顧客名太字", &R::顧客名太字},         {u"自社名太字", &R::自社名太字},
    {u"自社情報印刷", &R::自社情報印刷},     {u"数量計印刷", &R::数量計印刷},
    {u"領収書番号印刷", &R::領収書番号印刷}, {u"領収証日付印刷", &R::領収証日付印刷},
    {u"単価印刷1", &R::単価印刷1},           {u"単価印刷2", &R::単価印刷2},
    {u"単価印刷3", &R::単価印刷3},           {u"金額印刷1", &R::金額印刷1},
    {u"金額印刷2", &R::金額印刷2},           {u"金額印刷3", &R::金額印刷3},
    {u"電話番号印刷", &R::電話番号印刷},
};

// A Null or missing column takes the loader's default, so a layout never prints with a
// zero font size or its switches all off.
template <typename T, std::size_t N>
void copyColumns(const std::function<QVariant(const QString&)>& column,
                 const Column<T> (&columns)[N], const R& defaults, R& slot) {
    for (const Column<T>& c : columns) {
        const QVariant v = column(QString::fromUtf16(c.name));
        // A stored 0 is a value, not a Null: 単価印刷1 stored as 0 loads as false although its default
        // is true.
        slot.*c.field = v.isValid() && !v.isNull() ? v.value<T>() : defaults.*c.field;
    }
}

// Writes every listed field, from the row or from the defaults, so no listed value of an earlier
// load survives.
void copyRow(const std::function<QVariant(const QString&)>& column, R& slot) {
    const R defaults = R::nullDefaults();
    copyColumns(column, kTexts, defaults, slot);
    copyColumns(column, kInts, defaults, slot);
    copyColumns(column, kNumbers, defaults, slot);
    copyColumns(column, kFlags, defaults, slot);
}

}  // namespace

int LoadPrintForm(Context& ctx, const QString& code) {
    const int slot = ctx.printForms.findSlot(code);
    if (slot == 0) return 0;
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT * FROM \"印刷フォーム\" WHERE \"型番\" = ? ORDER BY rowid"), {code});
    // A failed query is kept apart from one without rows, as only the latter may go on to the
    // defaults. If the slot was still empty it stays unbound, and findSlot can give it to another
    // code.
    if (!q.ok()) return slot;

    R& record = ctx.printForms.slot(slot);
    if (!q.next()) {
        // No stored row yet: print with the form's defaults, the row its dialog would store.
        const db::FieldValues row =
            DefaultPrintFormRow(code).value_or(db::FieldValues{{QStringLiteral("型番"), code}});
        copyRow(
            [&row](const QString& name) {
                // A column the default row leaves out comes back invalid and so takes
                // nullDefaults(): D610 has no 自社名位置 in its row and loads "上".
                for (const auto& [column, value] : row)
                    if (column == name) return value;
                return QVariant();
            },
            record);
        // findSlot recognises a taken slot by its 型番, so this is what binds the slot to the code.
        record.型番 = code;
        return slot;
    }
    // Only the first row is read; among duplicates of a code the lowest rowid counts.
    copyRow([&q](const QString& name) { return q.value(name); }, record);
    return slot;
}

}  // namespace rivo::core
