#include "slip/slipreadback.h"

#include "core/context.h"
#include "core/customerinfo.h"
#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"
#include "slip/salesslip.h"
#include "slip/sliptotals.h"

namespace rivo::slip {

namespace {

using core::LedgerRowKind;

// Fills `box` from a header field that is not Null; a Null field keeps the box.
void keepOrSet(QString& box, const QVariant& v) {
    if (v.isValid()) box = v.toString();
}

QString moneyText(const QVariant& v) {
    const auto m = Money::fromVariant(v);
    return m ? m->toPlainString() : QStringLiteral("");
}

QString textOr(const QVariant& v, const QString& fallback) {
    const QString s = v.isValid() ? v.toString() : QString();
    return s.isEmpty() ? fallback : s;
}

}  // namespace

ReadOutcome Read売上伝票ヘッダ(core::Context& ctx, SalesSlip& slip) {
    const auto number = slip.slipNumber();
    if (!number) return ReadOutcome::NotFound;
    db::Query h = ctx.DataDb.query(
        QStringLiteral(
            "SELECT * FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ? ORDER BY rowid LIMIT 1"),
        {*number});
    if (!h.next()) return h.ok() ? ReadOutcome::NotFound : ReadOutcome::Failed;
    if (h.value(QStringLiteral("入力伝票")).toString() == QStringLiteral("C"))
        return ReadOutcome::CalendarSlip;

    const auto field = [&](const char16_t* name) { return h.value(QString::fromUtf16(name)); };
    const core::CompanySettings& s = ctx.settings;
    keepOrSet(slip.cmb顧客名, field(u"名称"));
    keepOrSet(slip.cmbグループ名, field(u"グループ名"));
    keepOrSet(slip.txtふりがな, field(u"ふりがな"));
    keepOrSet(slip.cmb顧客区分, field(u"顧客区分"));
    keepOrSet(slip.cmb担当, field(u"担当者"));
    keepOrSet(slip.txt郵便番号, field(u"郵便番号"));
    keepOrSet(slip.txt住所1, field(u"住所1"));
    keepOrSet(slip.txt住所2, field(u"住所2"));
    slip.cmb税区分 = textOr(field(u"税区分"), s.TaxModeSetting);
    slip.cmb税処理 = textOr(field(u"税処理"), s.TaxTimingSetting);
    slip.cmb税端数 = textOr(field(u"税端数"), s.TaxRoundingSetting);
    keepOrSet(slip.txt電話番号, field(u"電話番号"));
    keepOrSet(slip.txtFAX, field(u"fax"));
    keepOrSet(slip.txt請求先, field(u"請求先名"));
    keepOrSet(slip.txt請求先グループ名, field(u"請求先グループ名"));
    keepOrSet(slip.txtMail, field(u"Email"));
    keepOrSet(slip.txt締日, field(u"締日"));
    slip.txt印刷名称 = textOr(field(u"印刷名称"), QStringLiteral(""));
    slip.Chk顧客クイック = field(u"クイック").toBool();
    slip.cmb敬称 = textOr(field(u"敬称"), QStringLiteral(""));
    keepOrSet(slip.txt備考, field(u"備考"));
    keepOrSet(slip.cmb但書, field(u"但書"));
    slip.txt入金日付 = fromDbDate(field(u"入金日")).value_or(QDate());
    slip.num領収証番号 = textOr(field(u"領収証番号"), QStringLiteral(""));
    return ReadOutcome::Read;
}

ReadOutcome Read売上伝票(core::Context& ctx, SalesSlip& slip) {
    const ReadOutcome header = Read売上伝票ヘッダ(ctx, slip);
    if (header != ReadOutcome::Read) return header;

    for (SlipLine& line : slip.lines) {
        line.商品名 = QString();
        line.数量.reset();
        line.単位 = QString();
        line.単価.reset();
        line.金額.reset();
    }
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"日付\", \"伝票区分\", \"商品名\", \"数量\", \"単位\", \"単価\", "
                       "\"金額\", \"非課税\", \"商品区分\", \"入金額\" FROM \"顧客元帳\" WHERE "
                       "\"伝票番号\" = ? ORDER BY \"伝票番号\", \"伝票区分\", \"行番号\""),
        {*slip.slipNumber()});
    bool first = true;
    qsizetype next = 0;
    while (q.next()) {
        if (first) {
            first = false;
            if (const auto at = fromDbDateTime(q.value(0))) {
                slip.txt日付 = at->date();
                slip.txtTime = at->time().toString(QStringLiteral("HH:mm:ss"));
            }
        }
        const int kind = q.value(1).toInt();
        if (kind == int(LedgerRowKind::SlipPaymentRow)) {
            slip.txt入金 = moneyText(q.value(9));
        } else if (kind == int(LedgerRowKind::OuterTaxRow) ||
                   kind == int(LedgerRowKind::InnerTaxRow)) {
            slip.txt税計 = moneyText(q.value(6));
        } else if (next < slip.lines.size()) {
            SlipLine& line = slip.lines[next++];
            line.商品名 = q.value(2).toString();
            line.数量 = Money::fromVariant(q.value(3));
            line.単位 = q.value(4).toString();
            line.単価 = Money::fromVariant(q.value(5));
            line.金額 = Money::fromVariant(q.value(6));
            line.非課税 = q.value(7).toBool();
            line.商品区分 = q.value(8).toString();
        }
    }
    // Lines read short would let a registration replace the stored slip by part of it.
    if (!q.ok()) return ReadOutcome::Failed;

    Calc明細(ctx, slip);
    core::CustomerInfo& customer = ctx.CurrentCustomer;
    customer.名称 = slip.cmb顧客名;
    if (!slip.cmbグループ名.isEmpty()) {
        customer.グループ名 = slip.cmbグループ名;
        core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
    } else {
        core::LoadCustomer(ctx, core::CustomerKey::Name);
    }
    ctx.handover.HandoverSlipNo.clear();
    slip.readBackNumber = slip.slipNumber();
    return ReadOutcome::Read;
}

}  // namespace rivo::slip
