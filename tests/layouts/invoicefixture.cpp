/*
 * Prepares what an invoice layout reads: company settings, a filled header, the rows of w請求明細印刷
 * and the form's settings. The constructor sets the first two, and a test adds lines and settings.
 * loadForm has to come after setForm, or the layout works with the settings loaded before.
 */
#include "invoicefixture.h"

#include <gtest/gtest.h>

#include "core/printform/loadprintform.h"
#include "formsetup.h"

namespace rivo::test {

InvoiceFixture::InvoiceFixture() {
    FillSampleCompany(t->settings);

    layouts::InvoicePrintHeader& h = context.invoice;
    layouts::ClearInvoicePrintHeader(h);
    h.PostalCode = QStringLiteral("1500001");
    h.Address1 = QStringLiteral("渋谷区神宮前1-2-3");
    h.Address2 = QStringLiteral("リボビル5F");
    h.Phone = QStringLiteral("03-5555-6666");
    h.CustomerName = QStringLiteral("山田商店");
    h.Honorific = QStringLiteral("様");
    // Set here because clearing the header keeps the print name.
    h.PrintName = QString();
    h.PreviousBilling = Money::fromYen(10000);
    h.PaymentTotal = Money::fromYen(3000);
    h.SalesTotal = Money::fromYen(12000);
    h.TaxTotal = Money::fromYen(1200);
    // Agrees with the amounts above: 10,000 - 3,000 + 12,000 + 1,200.
    h.BalanceTotal = Money::fromYen(20200);
    h.PeriodFrom = QStringLiteral("2026/11/21");
    h.PeriodTo = QStringLiteral("2026/12/20");
    h.IssueDate = QDate(2026, 12, 20);
    h.Copies = 1;
}

void InvoiceFixture::setForm(const QString& code, const db::FieldValues& values) {
    StoreForm(t.ctx(), code, values);
}

// The old rows go first and numbering restarts at 1, so the table holds just these lines in list
// order.
void InvoiceFixture::setLines(const QList<InvoiceLine>& lines) {
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\"")));
    int row = 0;
    for (const InvoiceLine& l : lines)
        ASSERT_TRUE(t->WorkDb.exec(
            QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", "
                           "\"伝票番号\", \"商品名\", \"数量\", \"単位\", \"単価\", "
                           "\"金額\", \"残高\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {++row, l.date, l.slipNo, l.name, l.qty, l.unit, l.price, l.amount, l.balance}));
}

void InvoiceFixture::setLines(int n) {
    QList<InvoiceLine> lines;
    for (int i = 1; i <= n; ++i) lines.append({QStringLiteral("商品%1").arg(i)});
    setLines(lines);
}

void InvoiceFixture::loadForm(const QString& code) {
    context.PrintFormSlot = core::LoadPrintForm(t.ctx(), code);
}

}  // namespace rivo::test
