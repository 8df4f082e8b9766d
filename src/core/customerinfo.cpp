/*
 * Looks up one customer and copies the row into ctx.CurrentCustomer. The keyed overload builds its
 * statement from keys already in that record and passes it to the overload taking SQL, which does
 * the reading for both. Blank tax fields are filled from ctx.settings at that moment, so the
 * company settings have to be loaded first, and a later change to them does not reach a customer
 * already loaded. The choice lists for the tax fields are kept here as well.
 */
#include "core/customerinfo.h"

#include "core/context.h"
#include "platform/db/rowreader.h"

namespace rivo::core {

namespace {

// A field by its name, as Query reads it: Null, or no such field, is invalid.
QVariant valueOf(const db::RowReader& q, const char* name) {
    // The caller's own statement may select fewer columns; LoadCustomer's conversions turn the
    // invalid value into 0 or false.
    const int i = q.indexOf(name);
    return i < 0 ? QVariant() : q.value(i);
}

QString textOr(const db::RowReader& q, const char* name,
               const QString& fallback = QStringLiteral("")) {
    // A missing field and a null QString both give the fallback. An empty text that is not null is
    // returned as it is, so taxOr has to test for emptiness itself.
    const int i = q.indexOf(name);
    const QString text = i < 0 ? QString() : q.text(i);
    return text.isNull() ? fallback : text;
}

// A key left unset is the empty text: Null would match no row, not even the customer
// stored without a group.
QString keyText(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

// The tax fields fall back to the company setting when Null and also when empty.
QString taxOr(const db::RowReader& q, const char* name, const QString& setting) {
    // With 外税 as the company setting, a customer holding "" gets 外税 and one holding 内税 keeps 内税.
    const QString v = textOr(q, name);
    return v.isEmpty() ? setting : v;
}

}  // namespace

// The keys are copied into the parameter list before the other overload overwrites the record they
// come from. ORDER BY rowid settles duplicates: the lowest rowid wins.
void LoadCustomer(Context& ctx, CustomerKey key) {
    const CustomerInfo& c = ctx.CurrentCustomer;
    switch (key) {
        case CustomerKey::GroupAndName:
            LoadCustomer(ctx,
                         QStringLiteral("SELECT * FROM \"顧客マスタ\" WHERE \"グループ名\" = ? AND "
                                        "\"名称\" = ? ORDER BY rowid"),
                         {keyText(c.グループ名), keyText(c.名称)});
            return;
        case CustomerKey::Name:
            LoadCustomer(
                ctx,
                QStringLiteral("SELECT * FROM \"顧客マスタ\" WHERE \"名称\" = ? ORDER BY rowid"),
                {keyText(c.名称)});
            return;
    }
}

void LoadCustomer(Context& ctx, const QString& sql, const QVariantList& params) {
    CustomerInfo& c = ctx.CurrentCustomer;
    // Cleared before the read and set only after the last field, so an early return cannot pass
    // off the previous customer's fields as a match.
    c.Found = false;
    db::RowReader q(ctx.DataDb, sql, params);
    if (!q.next()) return;

    const CompanySettings& s = ctx.settings;
    // Once a row is found every field is replaced: a column the statement did not select becomes
    // "", 0 or false, or the company setting for tax fields.
    c.名称 = textOr(q, "名称");
    c.グループ名 = textOr(q, "グループ名");
    c.住所1 = textOr(q, "住所1");
    c.ふりがな = textOr(q, "ふりがな");
    c.郵便番号 = textOr(q, "郵便番号");
    c.電話番号 = textOr(q, "電話番号");
    c.fax = textOr(q, "fax");
    c.住所2 = textOr(q, "住所2");
    c.税区分 = taxOr(q, "税区分", s.TaxModeSetting);
    c.税処理 = taxOr(q, "税処理", s.TaxTimingSetting);
    c.税端数 = taxOr(q, "税端数", s.TaxRoundingSetting);
    c.敬称 = textOr(q, "敬称");
    c.締日 = valueOf(q, "締日").toInt();
    c.支払日 = valueOf(q, "支払日").toInt();
    c.支払月 = textOr(q, "支払月");
    c.クイック = valueOf(q, "クイック").toBool();
    c.顧客区分 = textOr(q, "顧客区分");
    c.Email = textOr(q, "Email");
    c.印刷名称 = textOr(q, "印刷名称");
    c.請求先名 = textOr(q, "請求先名");
    c.請求先グループ名 = textOr(q, "請求先グループ名");
    c.Found = true;
}

// The first entry of each of these three lists is also what LoadJisyaInfo gives a Null company
// setting: 外税, 切り捨て and 伝票.
const QStringList& TaxModes() {
    static const QStringList list = {QStringLiteral("外税"), QStringLiteral("内税"),
                                     QStringLiteral("非課税")};
    return list;
}
const QStringList& TaxRoundings() {
    static const QStringList list = {QStringLiteral("切り捨て"), QStringLiteral("四捨五入"),
                                     QStringLiteral("切り上げ")};
    return list;
}
const QStringList& TaxTimings() {
    static const QStringList list = {QStringLiteral("伝票"), QStringLiteral("請求書")};
    return list;
}

}  // namespace rivo::core
