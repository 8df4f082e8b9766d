/*
 * Builds sales slips from remembered customer terms and runs them through slip registration,
 * read-back and deletion, so that tests can compare the ledger rows that result. Closing day,
 * rounding and billing target are kept in `m_customers`, and the master gets the same values where
 * a customer belongs to it. Slips are filled from that map and not from the master, so a customer
 * has to be set up before a slip is made for it.
 */
#include "invoiceshop.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "slip/slipdeletion.h"
#include "slip/slipreadback.h"
#include "slip/slipregistration.h"
#include "support/ledgerrows.h"

namespace rivo::test {

namespace {

// No closing day becomes an invalid QVariant and not 0, so that the column stays empty, which
// means month end.
QVariant closingOrNull(std::optional<int> closingDay) {
    return closingDay ? QVariant(*closingDay) : QVariant();
}

}  // namespace

void InvoiceShop::rates(double first, const QDate& switchDate, double second) {
    // Without a switch date every date would take 5 %.
    auto& s = m_t->settings;
    // Without a switch date both settings hold the same rate, so the start date makes no
    // difference: rates(10) gives 10 on either side of 2000-01-01.
    s.TaxRateSetting = first;
    s.TaxStartDateSetting = switchDate.isValid() ? switchDate : QDate(2000, 1, 1);
    s.TaxRate2Setting = switchDate.isValid() ? second : first;
}

void InvoiceShop::customer(const QString& name, std::optional<int> closingDay,
                           const QString& rounding, const QString& billTo) {
    const QString target = billTo.isEmpty() ? name : billTo;
    m_customers.insert(name, {closingDay, rounding, target});
    // A failed ASSERT_TRUE leaves just this function: the calling test runs on, with the customer
    // already in the map.
    ASSERT_TRUE(m_t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"締日\", "
                       "\"税区分\", \"税端数\", \"税処理\", \"請求先名\", \"請求先グループ名\") "
                       "VALUES (?, '', ?, '外税', ?, '請求書', ?, '')"),
        {name, closingOrNull(closingDay), rounding, target}));
}

void InvoiceShop::walkIn(const QString& name, std::optional<int> closingDay,
                         const QString& rounding, const QString& billTo) {
    m_customers.insert(name, {closingDay, rounding, billTo.isEmpty() ? name : billTo});
}

// Slips made after this call carry the new day, while slips made earlier keep the day they were
// filled with. For a name in no master the UPDATE matches no row, which is no error, and just the
// map changes.
void InvoiceShop::setClosingDay(const QString& name, std::optional<int> closingDay) {
    m_customers[name].closingDay = closingDay;
    ASSERT_TRUE(m_t->DataDb.exec(
        QStringLiteral("UPDATE \"顧客マスタ\" SET \"締日\" = ? WHERE \"名称\" = ?"),
        {closingOrNull(closingDay), name}));
}

void InvoiceShop::setRounding(const QString& name, const QString& rounding) {
    m_customers[name].rounding = rounding;
    ASSERT_TRUE(m_t->DataDb.exec(
        QStringLiteral("UPDATE \"顧客マスタ\" SET \"税端数\" = ? WHERE \"名称\" = ?"),
        {rounding, name}));
}

slip::SalesSlip InvoiceShop::slip(qint64 number, const QString& customer, const QDate& day,
                                  qint64 amount, const QString& taxMode) const {
    // A name that was not set up yields empty terms: no closing day, no rounding and no billing
    // target.
    const Customer c = m_customers.value(customer);
    slip::SalesSlip s;
    s.txt伝票番号 = QString::number(number);
    s.txt日付 = day;
    s.txtTime = QStringLiteral("09:00:00");
    s.cmb顧客名 = customer;
    s.txt締日 = c.closingDay ? QString::number(*c.closingDay) : QString();
    s.txt請求先 = c.billTo == customer ? QString() : c.billTo;
    s.cmb税区分 = taxMode;
    s.cmb税処理 = QStringLiteral("請求書");
    s.cmb税端数 = c.rounding;
    s.lines[0].商品名 = QStringLiteral("米");
    s.lines[0].金額 = Money::fromYen(amount);
    return s;
}

bool InvoiceShop::sell(const slip::SalesSlip& s) {
    // The operator reads a stored slip back before changing it.
    slip::SalesSlip shown = s;
    // Set for a first registration as well, so one call serves new and stored slips; the copy
    // leaves the caller's slip as it was.
    shown.readBackNumber = shown.slipNumber();
    return slip::Entry売上伝票(m_t.ctx(), shown) == slip::RegisterOutcome::Registered;
}

bool InvoiceShop::sell(qint64 number, const QString& customer, const QDate& day, qint64 amount,
                       const QString& taxMode) {
    return sell(slip(number, customer, day, amount, taxMode));
}

bool InvoiceShop::remove(qint64 number) {
    slip::SalesSlip shown;
    shown.txt伝票番号 = QString::number(number);
    // The answer has to be ready beforehand, because the question comes up inside DeleteSlip.
    m_t.messages().answer(true);
    return slip::DeleteSlip(m_t.ctx(), shown) == slip::DeleteOutcome::Deleted;
}

std::optional<slip::SalesSlip> InvoiceShop::readBack(qint64 number) {
    slip::SalesSlip s;
    s.txt伝票番号 = QString::number(number);
    if (slip::Read売上伝票(m_t.ctx(), s) != slip::ReadOutcome::Read) return std::nullopt;
    return s;
}

std::string InvoiceShop::taxRows(const QString& target) const {
    QStringList rows;
    for (const LedgerRow& r : ledgerRows(m_t.ctx(), target)) {
        if (r.kind != 15) continue;
        QString text = r.at.date().toString(Qt::ISODate);
        if (r.amount) text += u' ' + r.amount->toPlainString();
        if (r.innerTax) text += QStringLiteral(" 内 ") + r.innerTax->toPlainString();
        rows << text;
    }
    return rows.join(QStringLiteral(", ")).toStdString();
}

std::string InvoiceShop::masterTerms(const QString& name) const {
    db::Query q = m_t->DataDb.query(
        QStringLiteral("SELECT \"締日\", \"税端数\", \"請求先名\" FROM \"顧客マスタ\" WHERE "
                       "\"名称\" = ? ORDER BY rowid"),
        {name});
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 → %3")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return rows.join(QStringLiteral(", ")).toStdString();
}

std::optional<Money> InvoiceShop::taxRowBalance(const QString& target, const QDate& day) const {
    // nullopt stands both for no tax row at that exact time and for a tax row without a balance.
    for (const LedgerRow& r : ledgerRows(m_t.ctx(), target))
        if (r.kind == 15 && r.at == QDateTime(day, core::InvoiceTaxRowTime)) return r.balance;
    return std::nullopt;
}

}  // namespace rivo::test
