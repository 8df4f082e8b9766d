/*
 * Sets up a small shop for the sales list tests and reads back what the list wrote. Ledger rows
 * and customers go into DataDb, while the finished list is read from WorkDb. A test adds rows,
 * calls walkAll so that their balances are filled, runs the query under test and then compares
 * whole rows or single columns. Dates made by at, the fixed clock and the period of view all lie
 * in 2024.
 */
#include "salesledgerfixture.h"

#include "layouts/lists/saleslisttable.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::test {

namespace {

QVariant opt(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
// A null string is stored as SQL Null, but an empty one stays an empty text.
QVariant text(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

}  // namespace

QDateTime at(int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second));
}

void SalesLedgerTest::SetUp() {
    // SQLite hands unordered rows over backwards, so a list that rests on an unstated order
    // shows it.
    for (db::Database* db : {&t->DataDb, &t->WorkDb})
        ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA reverse_unordered_selects=1")));
    // Default periods are worked out from this day, so their expected dates depend on it.
    t.setNow(at(5, 15));
    t->settings.EraDisplaySetting = QStringLiteral("西暦");
    t->settings.ShowTaxEquivalent = true;
    t->settings.ShowZeroQtyPrice = true;
    addCustomer(QStringLiteral("本店"), QStringLiteral(""), QStringLiteral("本店"));
    addCustomer(QStringLiteral("支店"), QStringLiteral(""), QStringLiteral("本店"));
}

// The billing customer is stored under the same group as the customer itself.
void SalesLedgerTest::addCustomer(const QString& name, const QString& group,
                                  const QString& billName, int closingDay) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
                       "\"請求先グループ名\", \"締日\", \"クイック\", \"ふりがな\") "
                       "VALUES (?, ?, ?, ?, ?, 1, ?)"),
        {name, group, billName, group, closingDay, name}));
}

void SalesLedgerTest::add(const SalesRow& r) {
    const QString bill = r.bill.isEmpty() ? r.customer : r.bill;
    // The group is never stored as Null, because a lookup by equality would not find such a row.
    const QString group = r.group.isNull() ? QStringLiteral("") : r.group;
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral(
            "INSERT INTO \"顧客元帳\" (\"顧客名\", \"グループ名\", \"請求先名\", "
            "\"請求先グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", "
            "\"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"入金額\", \"税区分\", "
            "\"税処理\", \"内税額\", \"入力伝票\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.customer, group, bill, group, toDbDateTime(r.at), r.slip, r.kind, r.line,
         text(r.product), r.kind == 1 ? QVariant(QStringLiteral("個")) : QVariant(),
         r.qty ? QVariant(*r.qty) : QVariant(), opt(r.price), opt(r.amount), opt(r.paid),
         text(r.taxMode), text(r.timing), opt(r.innerTax), text(r.origin)}))
        << t->DataDb.lastError().toStdString();
    // Rows numbered 0 or 9999999, such as period tax and payments, belong to no slip and get no
    // header.
    if (r.slip != 0 && r.slip != 9999999) insertHeader(t.ctx(), r.slip, r.origin);
}

void SalesLedgerTest::walkAll() {
    db::Query q = t->DataDb.query(
        QStringLiteral("SELECT DISTINCT \"請求先名\", \"請求先グループ名\" FROM \"顧客元帳\""));
    QList<QStringList> targets;
    while (q.next()) targets.append({q.value(0).toString(), q.value(1).toString()});
    // The targets are all read before the first walk starts to write. Walking begins at 1 January
    // 2024, so rows dated earlier would keep the balance they have.
    for (const QStringList& target : targets)
        ASSERT_TRUE(ledger::Calc残高(t.ctx(), target[0], target[1], at(1, 1, 0)));
}

QList<QVariantList> SalesLedgerTest::listed(const QString& table) {
    QList<QVariantList> rows;
    // The explicit order is needed because SetUp makes unordered reads run backwards. The table
    // name is put into the text since SQL cannot bind an identifier.
    db::Query q = t->WorkDb.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.fieldCount(); ++i) row << q.value(i);
        rows << row;
    }
    return rows;
}

QStringList SalesLedgerTest::column(const QString& name, const QString& table) {
    // The position in the column list serves as the index into SELECT *, so both must have the
    // same order. An unknown name gives -1, and value then returns an empty text for each row.
    const int index = layouts::SalesListColumns().indexOf(name);
    QStringList values;
    for (const QVariantList& row : listed(table)) values << row.value(index).toString();
    return values;
}

ledgerlist::SalesListView SalesLedgerTest::view(const QString& customer, const QString& order,
                                                const QString& group) {
    ledgerlist::SalesListView v;
    v.customer = customer;
    v.group = group;
    v.start = QDate(2024, 5, 1);
    v.end = QDate(2024, 5, 31);
    v.order = order;
    return v;
}

}  // namespace rivo::test
