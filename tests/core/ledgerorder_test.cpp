/*
 * Pins the two sort clauses for the customer ledger, LedgerOrder and LatestRowOrder. One day's
 * rows are inserted in the reverse of the expected order, so a clause that left them as stored
 * would fail. Both clauses are then run over the same rows, and the second must give the exact
 * mirror of the first.
 */
#include <gtest/gtest.h>

#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"
#include "support/testcontext.h"

using namespace rivo::core;
using rivo::test::TestContext;

TEST(LedgerOrder, rows_of_one_day_run_slip_then_invoice_tax_then_payment) {
    TestContext t;
    auto& db = t->DataDb;
    const QDate d(2005, 6, 10);
    struct Row {
        QTime time;
        int slip;
        LedgerRowKind kind;
        int line;
        const char16_t* tag;
    };
    // The tax row of slip 1203 shares time, slip and line number 1 with a sales line, so only the
    // kind can put it after that line.
    const Row rows[] = {
        {PaymentRowTime, PaymentSlipNumber, LedgerRowKind::PaymentRow, 0, u"payment"},
        {InvoiceTaxRowTime, 0, LedgerRowKind::InvoiceTaxRow, 1, u"invoice-tax"},
        {QTime(10, 0), 1204, LedgerRowKind::SalesLineRow, 0, u"slip1204"},
        {QTime(10, 0), 1203, LedgerRowKind::OuterTaxRow, 1, u"slip1203-tax"},
        {QTime(10, 0), 1203, LedgerRowKind::SalesLineRow, 1, u"slip1203-1"},
        {QTime(10, 0), 1203, LedgerRowKind::SalesLineRow, 0, u"slip1203-0"},
        {OpeningBalanceRowTime, 0, LedgerRowKind::OpeningBalanceRow, 0, u"opening"},
    };
    // The invoice tax row is stored with a NULL slip number in place of the table's 0, so its
    // position must hold without one.
    for (const Row& r : rows)
        ASSERT_TRUE(db.exec(
            QStringLiteral("INSERT INTO \"顧客元帳\" (\"日付\", \"伝票番号\", \"伝票区分\", "
                           "\"行番号\", \"商品名\") VALUES (?, ?, ?, ?, ?)"),
            {rivo::toDbDateTime(d, r.time),
             r.kind == LedgerRowKind::InvoiceTaxRow ? QVariant() : r.slip, int(r.kind), r.line,
             QString::fromUtf16(r.tag)}));

    // The clause is appended as it stands after ORDER BY, so it must be a complete column list.
    auto order = [&](const QString& by) {
        QStringList tags;
        auto q = db.query(QStringLiteral("SELECT \"商品名\" FROM \"顧客元帳\" ORDER BY ") + by);
        while (q.next()) tags << q.value(0).toString();
        return tags;
    };
    const QStringList ascending = order(LedgerOrder);
    EXPECT_EQ(ascending, (QStringList{QStringLiteral("opening"), QStringLiteral("slip1203-0"),
                                      QStringLiteral("slip1203-1"), QStringLiteral("slip1203-tax"),
                                      QStringLiteral("slip1204"), QStringLiteral("invoice-tax"),
                                      QStringLiteral("payment")}));
    QStringList reversed = order(LatestRowOrder);
    // Any pair of rows that one clause ranks differently from the other would show up here as a
    // mismatch.
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(reversed, ascending);
}
