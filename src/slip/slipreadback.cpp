/*
 * Reads a stored slip back into the boxes of a SalesSlip. The header comes first and decides
 * whether to go on; the ledger rows follow and are sorted by their kind into lines, tax and
 * payment. After that come the totals, the customer and the marks that tie the slip to its stored
 * number. Those marks are set only once all reads have succeeded, so a failed read leaves
 * readBackNumber as it was.
 */
#include "slip/slipreadback.h"

#include "core/context.h"
#include "core/customerinfo.h"
#include "core/ledgerdefs.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"
#include "slip/salesslip.h"
#include "slip/sliptotals.h"

namespace rivo::slip {

namespace {

using core::LedgerRowKind;

// Fills `box` from a header field that is not Null; a Null field keeps the box.
void keepOrSet(QString& box, const QString& field) {
    // A field stored as empty text is not null, so it does replace the box.
    if (!field.isNull()) box = field;
}

QString moneyText(const std::optional<Money>& m) {
    return m ? m->toPlainString() : QStringLiteral("");
}

QString textOr(const QString& field, const QString& fallback) {
    // Unlike keepOrSet, empty text counts as missing here too, so a stored empty tax mode also
    // gives the fallback.
    return field.isEmpty() ? fallback : field;
}

// The header's fields in the order the read below names them.
enum HeaderField {
    // The values serve as column indexes, from Origin = 0 to ReceiptNo = 24, so a column added to
    // the SELECT needs its entry at the same place here.
    Origin,
    Name,
    Group,
    Kana,
    CustomerClass,
    Staff,
    PostalCode,
    Address1,
    Address2,
    TaxMode,
    TaxTiming,
    Rounding,
    Phone,
    Fax,
    BillName,
    BillGroup,
    Mail,
    ClosingDay,
    PrintName,
    Quick,
    Honorific,
    Remark,
    Proviso,
    PaidOn,
    ReceiptNo,
};

}  // namespace

ReadOutcome Read売上伝票ヘッダ(core::Context& ctx, SalesSlip& slip) {
    const auto number = slip.slipNumber();
    if (!number) return ReadOutcome::NotFound;
    db::RowReader h(
        ctx.DataDb,
        QStringLiteral(
            "SELECT \"入力伝票\", \"名称\", \"グループ名\", \"ふりがな\", \"顧客区分\", "
            "\"担当者\", "
            "\"郵便番号\", \"住所1\", \"住所2\", \"税区分\", \"税処理\", \"税端数\", \"電話番号\", "
            "\"fax\", \"請求先名\", \"請求先グループ名\", \"Email\", \"締日\", \"印刷名称\", "
            "\"クイック\", \"敬称\", \"備考\", \"但書\", \"入金日\", \"領収証番号\" FROM "
            "\"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ? ORDER BY rowid LIMIT 1"),
        {*number});
    // Having no row can mean an unknown number or a failed query; h.ok() tells them apart.
    if (!h.next()) return h.ok() ? ReadOutcome::NotFound : ReadOutcome::Failed;
    // Tested before the first box is set, so a calendar slip's header leaves the slip untouched.
    if (h.text(Origin) == QStringLiteral("C")) return ReadOutcome::CalendarSlip;

    const core::CompanySettings& s = ctx.settings;
    keepOrSet(slip.cmb顧客名, h.text(Name));
    keepOrSet(slip.cmbグループ名, h.text(Group));
    keepOrSet(slip.txtふりがな, h.text(Kana));
    keepOrSet(slip.cmb顧客区分, h.text(CustomerClass));
    keepOrSet(slip.cmb担当, h.text(Staff));
    keepOrSet(slip.txt郵便番号, h.text(PostalCode));
    keepOrSet(slip.txt住所1, h.text(Address1));
    keepOrSet(slip.txt住所2, h.text(Address2));
    slip.cmb税区分 = textOr(h.text(TaxMode), s.TaxModeSetting);
    slip.cmb税処理 = textOr(h.text(TaxTiming), s.TaxTimingSetting);
    slip.cmb税端数 = textOr(h.text(Rounding), s.TaxRoundingSetting);
    keepOrSet(slip.txt電話番号, h.text(Phone));
    keepOrSet(slip.txtFAX, h.text(Fax));
    keepOrSet(slip.txt請求先, h.text(BillName));
    keepOrSet(slip.txt請求先グループ名, h.text(BillGroup));
    keepOrSet(slip.txtMail, h.text(Mail));
    keepOrSet(slip.txt締日, h.text(ClosingDay));
    slip.txt印刷名称 = textOr(h.text(PrintName), QStringLiteral(""));
    slip.Chk顧客クイック = h.value(Quick).toBool();
    slip.cmb敬称 = textOr(h.text(Honorific), QStringLiteral(""));
    keepOrSet(slip.txt備考, h.text(Remark));
    keepOrSet(slip.cmb但書, h.text(Proviso));
    // A date that is missing or cannot be converted becomes an invalid QDate, which registration
    // stores as NULL.
    slip.txt入金日付 = fromDbDate(h.value(PaidOn)).value_or(QDate());
    slip.num領収証番号 = textOr(h.text(ReceiptNo), QStringLiteral(""));
    return ReadOutcome::Read;
}

ReadOutcome Read売上伝票(core::Context& ctx, SalesSlip& slip) {
    const ReadOutcome header = Read売上伝票ヘッダ(ctx, slip);
    if (header != ReadOutcome::Read) return header;

    // The entries are emptied in place and the list keeps its length, because the rows read below
    // fill these same entries.
    for (SlipLine& line : slip.lines) {
        line.商品名 = QString();
        line.数量.reset();
        line.単位 = QString();
        line.単価.reset();
        line.金額.reset();
    }
    // The number can be dereferenced because the header read has already found one and does not
    // change the number box. Sorting by 伝票区分 before 行番号 keeps rows of one kind together, with the
    // lines in their own order.
    db::RowReader q(
        ctx.DataDb,
        QStringLiteral("SELECT \"日付\", \"伝票区分\", \"商品名\", \"数量\", \"単位\", \"単価\", "
                       "\"金額\", \"非課税\", \"商品区分\", \"入金額\" FROM \"顧客元帳\" WHERE "
                       "\"伝票番号\" = ? ORDER BY \"伝票番号\", \"伝票区分\", \"行番号\""),
        {*slip.slipNumber()});
    bool first = true;
    // Counts line rows only. Two line rows and a tax row leave it at 2, so tax and payment take no
    // entry in the list.
    qsizetype next = 0;
    while (q.next()) {
        if (first) {
            first = false;
            // Only the first row is asked for the moment; if its date cannot be converted, both
            // boxes keep what they held.
            if (const auto at = fromDbDateTime(q.value(0))) {
                slip.txt日付 = at->date();
                slip.txtTime = at->time().toString(QStringLiteral("HH:mm:ss"));
            }
        }
        const int kind = int(q.int64(1));
        if (kind == int(LedgerRowKind::SlipPaymentRow)) {
            slip.txt入金 = moneyText(q.money(9));
        } else if (kind == int(LedgerRowKind::OuterTaxRow) ||
                   kind == int(LedgerRowKind::InnerTaxRow)) {
            // Outer and inner tax share one box. The amount comes from 金額, whereas a payment row
            // carries its amount in 入金額.
            slip.txt税計 = moneyText(q.money(6));
        } else if (next < slip.lines.size()) {
            SlipLine& line = slip.lines[next++];
            line.商品名 = q.text(2);
            line.数量 = q.money(3);
            line.単位 = q.text(4);
            line.単価 = q.money(5);
            line.金額 = q.money(6);
            line.非課税 = q.value(7).toBool();
            line.商品区分 = q.text(8);
        }
    }
    // Lines read up to a failure are not a slip that could be registered again.
    if (!q.ok()) return ReadOutcome::Failed;

    Calc明細(ctx, slip);
    core::CustomerInfo& customer = ctx.CurrentCustomer;
    customer.名称 = slip.cmb顧客名;
    // Follows the same rule as FindSlipCustomer: the group narrows the search only when the box
    // holds one.
    if (!slip.cmbグループ名.isEmpty()) {
        customer.グループ名 = slip.cmbグループ名;
        core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
    } else {
        core::LoadCustomer(ctx, core::CustomerKey::Name);
    }
    ctx.handover.HandoverSlipNo.clear();
    // Registration compares this with what is stored under the number; without it, the slip just
    // read would be treated as one not read back.
    slip.readBackNumber = slip.slipNumber();
    // Copies only the CustomerBlock part of the slip, as it stands after the header has filled the
    // boxes.
    slip.customerAsFilled = static_cast<const core::CustomerBlock&>(slip);
    return ReadOutcome::Read;
}

}  // namespace rivo::slip
