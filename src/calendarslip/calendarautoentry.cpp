#include "calendarslip/calendarautoentry.h"

#include "calendarslip/calendarslip.h"
#include "core/context.h"
#include "masters/slipcustomerentry.h"
#include "platform/db/statement.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

bool filled(const QVariant& v) { return v.isValid() && !v.toString().isEmpty(); }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const CalendarSlip& slip) {
    const ledger::BillTo billTo = slip.billTo();
    masters::SlipCustomerEntry e;
    e.名称 = boxText(slip.cmb顧客名);
    e.グループ名 = boxText(slip.cmbグループ名);
    e.顧客区分 = boxText(slip.cmb顧客区分);
    e.ふりがな = boxText(slip.txtふりがな);
    e.電話番号 = boxText(slip.txt電話番号);
    e.郵便番号 = boxText(slip.txt郵便番号);
    e.住所1 = boxText(slip.txt住所1);
    e.住所2 = boxText(slip.txt住所2);
    e.税区分 = boxText(slip.cmb税区分);
    e.税端数 = boxText(slip.cmb税端数);
    e.税処理 = boxText(slip.cmb税処理);
    e.クイック = slip.Chk顧客クイック;
    e.締日 = slip.closingDay();
    e.敬称 = boxText(slip.cmb敬称);
    e.Email = boxText(slip.txtMail);
    e.fax = boxText(slip.txtFAX);
    e.請求先名 = billTo.name;
    e.請求先グループ名 = billTo.group;
    e.印刷名称 = slip.txt印刷名称;
    if (const auto quantity = Money::parse(slip.num指定数量)) e.標準数量 = quantity->toDouble();
    return masters::StoreSlipCustomer(ctx, e);
}

bool AutoEntry商品(core::Context& ctx, const QList<calendar::CalendarRow>& rows) {
    using namespace calendar;
    if (!ctx.settings.AutoEntryProduct) return true;
    auto& db = ctx.DataDb;
    db::Statement find(db, QStringLiteral("SELECT rowid FROM \"商品マスタ\" WHERE \"名称\" = ? "
                                          "ORDER BY rowid LIMIT 1"));
    for (const CalendarRow& row : rows) {
        if (!filled(row.value(kPos単価)) && !filled(row.value(kPos数量計))) continue;
        const QString name = row.value(kPos商品名).toString().trimmed();
        if (name.isEmpty()) continue;  // a product without its key cannot be stored
        if (!find.exec({name})) return false;
        const bool found = find.next();
        if (!find.ok()) return false;
        const QVariant rowId = found ? find.value(0) : QVariant();
        if (!found &&
            !db.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\") VALUES (?)"), {name}))
            return false;
        // An empty cell never clears what the master holds.
        const std::pair<const char16_t*, int> fields[] = {
            {u"単位", kPos単位}, {u"商品区分", kPos商品区分}, {u"単価", kPos単価}};
        for (const auto& [field, pos] : fields) {
            const QVariant value = row.value(pos);
            if (!filled(value)) continue;
            const QVariant bound =
                pos == kPos単価 ? Money::fromVariant(value).value_or(Money()).toVariant() : value;
            const QString set = QStringLiteral("UPDATE \"商品マスタ\" SET \"%1\" = ? WHERE ")
                                    .arg(QString::fromUtf16(field));
            const bool ok =
                found ? db.exec(set + QStringLiteral("rowid = ?"), {bound, rowId})
                      : db.exec(set + QStringLiteral("rowid = last_insert_rowid()"), {bound});
            if (!ok) return false;
        }
    }
    return true;
}

}  // namespace rivo::calendarslip
