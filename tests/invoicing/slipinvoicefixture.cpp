/*
 * Plays the slip screen for the invoice tests: it prepares the slip work tables, fills the screen
 * boxes and calls the invoice dispatch. The usual order is name() for the grid rows, print(), then
 * printedLines() for the written lines or lastDocument() for the pages. The screen, the tables and
 * the recorded documents persist between prints of one test.
 */
#include "slipinvoicefixture.h"

#include <gtest/gtest.h>

#include "invoicing/slipinvoicedispatch.h"
#include "platform/db/query.h"
#include "slip/slipworktables.h"

namespace rivo::test {

SlipInvoiceFixture::SlipInvoiceFixture() {
    // name() updates rows and never inserts them, so it depends on the numbered grid rows being in
    // place after these two calls.
    EXPECT_TRUE(slip::EnsureSlipWorkTables(t->WorkDb));
    EXPECT_TRUE(slip::ClearSlipLines(t->WorkDb));
    t.setNow(QDateTime(QDate(2026, 12, 24), QTime(9, 0)));
    screen.txt伝票番号 = QStringLiteral("1234");
    screen.slipDate = QDate(2026, 12, 17);
    screen.txt郵便番号 = QStringLiteral("1500001");
    screen.txt住所1 = QStringLiteral("渋谷区神宮前1-2-3");
    screen.txt住所2 = QStringLiteral("リボビル5F");
    screen.txt電話番号 = QStringLiteral("03-5555-6666");
    screen.cmb顧客名 = QStringLiteral("山田商店");
    screen.cmb敬称 = QStringLiteral("様");
    // 12,000 + 1,200 = 13,200. The payment of 5,000 stands beside the total and does not reduce
    // it.
    screen.subtotal = Money::fromYen(12000);
    screen.tax = Money::fromYen(1200);
    screen.total = Money::fromYen(13200);
    screen.payment = Money::fromYen(5000);
}

void SlipInvoiceFixture::name(const QList<int>& rows, const QVariant& qty, const QVariant& price) {
    // The amount is 100 whatever quantity and price are given: 1.5 at 120 still stores 100. Tests
    // must not expect a product of the two.
    for (int row : rows)
        ASSERT_TRUE(
            t->WorkDb.exec(QStringLiteral("UPDATE \"w売伝明細\" SET \"商品名\" = ?, \"数量\" = ?, "
                                          "\"単位\" = '個', \"単価\" = ?, \"金額\" = 100 "
                                          "WHERE \"行番号\" = ?"),
                           {QStringLiteral("商品%1").arg(row), qty, price, row}));
}

void SlipInvoiceFixture::print(const QString& paper, bool withDate, bool preview) {
    screen.cmb請求明細用紙 = paper;
    // Remembered so that lastDocument() looks in the right list, as previews and prints are
    // recorded separately.
    m_lastPreview = preview;
    invoicing::ExecSlipInvoice(printing, screen, withDate, preview, [this] { ++provisoReloads; });
}

const report::Document& SlipInvoiceFixture::lastDocument() const {
    // A print that was refused adds nothing, so this would return an older document of the same
    // kind, and an empty list has no last element to return.
    return m_lastPreview ? target.previews.last() : target.printed.last();
}

QList<QStringList> SlipInvoiceFixture::printedLines(bool a4) {
    db::Query q = t->WorkDb.query(
        a4 ? QStringLiteral("SELECT \"商品名\", \"日付\", \"伝票番号\" FROM \"w請求明細\" "
                            "ORDER BY rowid")
           : QStringLiteral("SELECT \"行番号\", \"日付\", \"伝票番号\" FROM \"w請求明細印刷\" "
                            "ORDER BY rowid"));
    QList<QStringList> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return rows;
}

}  // namespace rivo::test
