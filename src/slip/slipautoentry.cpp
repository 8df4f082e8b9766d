#include "slip/slipautoentry.h"

#include "core/context.h"
#include "platform/db/recordset.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {

QVariant moneyOrNull(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

// Texts of the boxes are stored as typed; an empty box is the empty text, never Null.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const SalesSlip& slip, const BillTo& billTo) {
    if (!ctx.settings.AutoEntryCustomer) return true;
    const int closing = slip.closingDay();
    const db::FieldValues key{{QStringLiteral("名称"), boxText(slip.cmb顧客名)},
                              {QStringLiteral("グループ名"), boxText(slip.cmbグループ名)}};
    const db::FieldValues values{
        {QStringLiteral("名称"), boxText(slip.cmb顧客名)},
        {QStringLiteral("グループ名"), boxText(slip.cmbグループ名)},
        {QStringLiteral("顧客区分"), boxText(slip.cmb顧客区分)},
        {QStringLiteral("ふりがな"), boxText(slip.txtふりがな)},
        {QStringLiteral("電話番号"), boxText(slip.txt電話番号)},
        {QStringLiteral("郵便番号"), boxText(slip.txt郵便番号)},
        {QStringLiteral("住所1"), boxText(slip.txt住所1)},
        {QStringLiteral("住所2"), boxText(slip.txt住所2)},
        {QStringLiteral("税区分"), boxText(slip.cmb税区分)},
        {QStringLiteral("税端数"), boxText(slip.cmb税端数)},
        {QStringLiteral("税処理"), boxText(slip.cmb税処理)},
        {QStringLiteral("クイック"), slip.Chk顧客クイック ? 1 : 0},
        {QStringLiteral("締日"), closing > 0 ? QVariant(closing) : QVariant()},
        {QStringLiteral("敬称"), boxText(slip.cmb敬称)},
        {QStringLiteral("Email"), boxText(slip.txtMail)},
        {QStringLiteral("fax"), boxText(slip.txtFAX)},
        {QStringLiteral("請求先名"), billTo.name},
        {QStringLiteral("請求先グループ名"), billTo.group},
    };
    return db::upsertRow(ctx.DataDb, QStringLiteral("顧客マスタ"), key, values);
}

bool AutoEntry商品(core::Context& ctx, const SalesSlip& slip) {
    if (!ctx.settings.AutoEntryProduct) return true;
    bool ok = true;
    for (const SlipLine& line : slip.lines) {
        if (!line.単価 || !line.isPosted()) continue;
        const QString name = line.商品名.trimmed();
        ok &= db::upsertRow(ctx.DataDb, QStringLiteral("商品マスタ"),
                            {{QStringLiteral("名称"), name}},
                            {{QStringLiteral("単位"), line.単位},
                             {QStringLiteral("商品区分"), line.商品区分},
                             {QStringLiteral("単価"), moneyOrNull(line.単価)},
                             {QStringLiteral("ふりがな"), line.ふりがな}});
    }
    return ok;
}

bool CountUp売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return true;
    // Only the first row of the remark counts, as a record-set walk would find it.
    return ctx.DataDb.exec(
        QStringLiteral("UPDATE \"売伝備考\" SET \"Cnt\" = \"Cnt\" + 1 WHERE rowid = (SELECT rowid "
                       "FROM \"売伝備考\" WHERE \"sname\" = ? ORDER BY rowid LIMIT 1)"),
        {slip.txt備考});
}

}  // namespace rivo::slip
