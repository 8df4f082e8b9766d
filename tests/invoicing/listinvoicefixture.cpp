/*
 * Builds the setting that the list-invoice tests share: a customer in the master, filled screen
 * boxes and rows in w売上一覧. A test alters `screen` or calls list() first, then press() or
 * pressTotal() hands `run` and `screen` to the invoicing code, and rows() reads back what was
 * written to a work table. The screen and print target live as long as the fixture, so values and
 * recorded documents carry over from one press to the next.
 */
#include "listinvoicefixture.h"

#include <gtest/gtest.h>

#include "invoicing/saleslistinvoicepanel.h"
#include "layouts/lists/saleslisttable.h"
#include "platform/db/query.h"

namespace rivo::test {

ListInvoiceFixture::ListInvoiceFixture() {
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // setup is reported here and the test body still runs.
    EXPECT_TRUE(layouts::EnsureSalesListTables(t->WorkDb));
    t.setNow(QDateTime(QDate(2026, 12, 24), QTime(9, 0)));
    EXPECT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"郵便番号\", "
                       "\"住所1\", \"住所2\", \"電話番号\", \"敬称\", \"印刷名称\", \"締日\") "
                       "VALUES ('山田商店', '', '1500001', '渋谷区神宮前1-2-3', 'リボビル5F', "
                       "'03-5555-6666', '様', '', 20)")));
    screen.cmb顧客名 = QStringLiteral("山田商店");
    screen.cmbグループ名 = QStringLiteral("");
    screen.txt開始 = QDate(2026, 11, 21);
    screen.txt終了 = QDate(2026, 12, 20);
    // These boxes are set by hand and not summed from the rows of list(), so changing one amount
    // means changing 残高 with it.
    screen.txt繰越 = Money::fromYen(10000);
    screen.txt売上計 = Money::fromYen(12000);
    screen.txt税計 = Money::fromYen(1200);
    screen.txt入金額 = Money::fromYen(3000);
    screen.txt入金値引 = Money::fromYen(500);
    screen.txt残高 = Money::fromYen(19700);
    screen.lbl消費税 = QStringLiteral("税　計");
    screen.nm印刷部数 = 1;
    screen.dt請求書印刷日 = QDate(2026, 12, 24);
}

void ListInvoiceFixture::list(const QList<ListRow>& rows) {
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DELETE FROM \"w売上一覧\"")));
    // Numbering restarts at 1 on each call and runs on across slips, so 行番号 is the position in the
    // list.
    int line = 0;
    for (const ListRow& r : rows)
        ASSERT_TRUE(t->WorkDb.exec(
            QStringLiteral("INSERT INTO \"w売上一覧\" (\"日付\", \"表示伝票番号\", "
                           "\"伝票番号\", \"行番号\", \"商品名\", \"単位\", \"数量\", "
                           "\"単価\", \"金額\", \"残高\", \"伝票名\", \"入力伝票\") "
                           "VALUES (?, ?, ?, ?, ?, '個', ?, ?, ?, ?, '売上伝票', 'U')"),
            {r.date, r.slip, r.slip, ++line, r.product, r.qty, r.price, r.amount, r.balance}));
}

void ListInvoiceFixture::list(int n) {
    QList<ListRow> rows;
    // Row 0 is 2026/11/21, slip 1000, 商品1; row 4 is 2026/11/25, slip 1004, 商品5. With n = 0 the
    // table is just emptied.
    for (int i = 0; i < n; ++i)
        rows.append({QDate(2026, 11, 21).addDays(i).toString(QStringLiteral("yyyy/MM/dd")),
                     1000 + i, QStringLiteral("商品%1").arg(i + 1)});
    list(rows);
}

bool ListInvoiceFixture::press(const QString& paper, int index) {
    screen.cmb請求明細用紙 = paper;
    return invoicing::PrintListInvoice(run, screen, index, [this] { ++provisoReloads; });
}

void ListInvoiceFixture::pressTotal(int index) {
    invoicing::PrintListTotalInvoice(run, screen, index);
}

QList<QStringList> ListInvoiceFixture::rows(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << QLatin1Char('"') + c + QLatin1Char('"');
    db::Query q = t->WorkDb.query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                      .arg(quoted.join(QStringLiteral(", ")), table));
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        // Null and empty text both come back as "", so a test that must tell them apart has to
        // query the table itself.
        for (int i = 0; i < columns.size(); ++i)
            row << (q.value(i).isNull() ? QString() : q.value(i).toString());
        out.append(row);
    }
    return out;
}

}  // namespace rivo::test
