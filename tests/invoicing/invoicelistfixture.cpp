/*
 * Prepares a shop for the invoice list tests: customers, ledger rows with their balances
 * recalculated, and helpers that read or tick the list. Customers are written to DataDb, while the
 * list itself is read and ticked in WorkDb. A failed ASSERT in these void helpers leaves just the
 * helper, so the calling test runs on.
 */
#include "invoicelistfixture.h"

#include <gtest/gtest.h>

#include "ledger/ledgerwalk.h"
#include "platform/db/query.h"

namespace rivo::test {

QDateTime on(int y, int m, int d, int h, int min, int s) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

InvoiceListFixture::InvoiceListFixture() {
    t.setNow(on(2005, 11, 15));
    panel.txt開始 = QDate(2005, 10, 21);
    panel.txt終了 = QDate(2005, 11, 20);
    panel.cmb請求明細用紙 = QStringLiteral("B-610");
}

void InvoiceListFixture::customer(const QString& name, const QString& group, int closingDay,
                                  const QString& bill, const QString& kana) {
    // A null string could reach the database as NULL, which no equality test on the group would
    // match; empty text does match.
    const QString g = group.isNull() ? QStringLiteral("") : group;
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
                       "\"請求先グループ名\", \"締日\", \"ふりがな\", \"住所1\", \"電話番号\", "
                       "\"敬称\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, '様')"),
        QVariantList{name, g, bill.isEmpty() ? name : bill, g, closingDay,
                     kana.isEmpty() ? name : kana, QString(name + QStringLiteral("の住所")),
                     QStringLiteral("03-0000-0000")}));
}

void InvoiceListFixture::row(LedgerRow r) {
    if (r.billGroup.isNull()) r.billGroup = QStringLiteral("");
    insertRow(t.ctx(), r);
    // The row has to be inserted first for the walk to count it. 1990/1/1 lies well before the
    // fixture's period.
    ASSERT_TRUE(ledger::Calc残高(t.ctx(), r.billName, r.billGroup, on(1990, 1, 1)));
}

QList<QStringList> InvoiceListFixture::rows(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << QLatin1Char('"') + c + QLatin1Char('"');
    db::Query q = t->WorkDb.query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                      .arg(quoted.join(QStringLiteral(", ")), table));
    QList<QStringList> out;
    while (q.next()) {
        QStringList r;
        // NULL and empty text both come out as an empty string, so callers can't tell them apart
        // here.
        for (int i = 0; i < columns.size(); ++i) r << q.value(i).toString();
        out << r;
    }
    return out;
}

void InvoiceListFixture::tick(const QStringList& names) {
    for (const QString& n : names)
        ASSERT_TRUE(t->WorkDb.exec(
            QStringLiteral("UPDATE \"w請求一覧\" SET \"prn\" = 1 WHERE \"請求先名\" = ?"), {n}));
}

}  // namespace rivo::test
