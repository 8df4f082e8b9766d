/*
 * Gives the maintenance tests short ways to fill the work table, the ledger and the customer
 * table, and to read back balances and message texts. The filling helpers write straight to the
 * databases, so a test may store balances that do not add up. They use ASSERT, which ends only the
 * helper on failure, not the test.
 */
#include "maintenancefixture.h"

#include "platform/db/query.h"

namespace rivo::test {

namespace {
// A null string is stored as NULL, while an empty one stays an empty text.
QVariant textOrNull(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }
}  // namespace

void MaintenanceTest::line(const QString& name, const QString& group, std::optional<qint64> balance,
                           bool marked) {
    ASSERT_TRUE(t->WorkDb.exec(
        QStringLiteral("INSERT INTO \"w売上期首\" (\"チェック\", \"請求先名\", \"グループ名\", "
                       "\"残高\") VALUES (?, ?, ?, ?)"),
        {marked ? -1 : 0, textOrNull(name), textOrNull(group),
         balance ? QVariant(*balance) : QVariant()}));
}

void MaintenanceTest::row(const QString& name, const QString& group, const QDateTime& at, int kind,
                          std::optional<qint64> amount, std::optional<qint64> balance,
                          const QString& taxMode) {
    LedgerRow r{.billName = name, .billGroup = group, .at = at, .kind = kind, .taxMode = taxMode};
    // These kinds are payments: their amount goes into the paid field, that of the other kinds
    // into the amount field.
    const bool paid = kind == 21 || kind == 23 || kind == 7;
    if (amount) (paid ? r.paid : r.amount) = yen(*amount);
    if (balance) r.balance = yen(*balance);
    // Kinds 21 and 23 share one fixed slip number and get no header. Kind 7 is a payment too but
    // falls into the next branch, with a header and number of its own.
    if (kind == 21 || kind == 23) {
        r.slip = 9999999;
    } else if (kind != 0) {
        r.slip = m_nextSlip;
        insertHeader(t.ctx(), m_nextSlip, QStringLiteral("U"));
        ASSERT_TRUE(t->DataDb.exec(
            QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"名称\" = ?, \"グループ名\" = ?, "
                           "\"請求先名\" = ?, \"請求先グループ名\" = ? WHERE \"伝票番号\" = ?"),
            {name, group, name, group, m_nextSlip}));
        // Advanced only after the header and its update have used the number, so each slip has its
        // own.
        ++m_nextSlip;
    } else {
        r.slip = 0;
    }
    insertRow(t.ctx(), r);
}

void MaintenanceTest::customer(const QString& name, const QString& group, const QString& billName,
                               const QString& billGroup, const QVariant& cls) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
                       "\"請求先グループ名\", \"顧客区分\") VALUES (?, ?, ?, ?, ?)"),
        {name, group, billName, billGroup, cls}));
}

QList<std::optional<qint64>> MaintenanceTest::balances(const QString& name, const QString& group) {
    QList<std::optional<qint64>> out;
    // A null group means every group, whereas an empty one selects only rows whose group is empty.
    // A row without a balance stays in the list as nullopt, so positions still match the rows.
    for (const LedgerRow& r : ledgerRows(t.ctx(), name))
        if (group.isNull() || r.billGroup == group)
            out << (r.balance ? std::optional(r.balance->wholeYen()) : std::nullopt);
    return out;
}

QStringList MaintenanceTest::texts() const {
    QStringList out;
    for (const auto& m : const_cast<TestContext&>(t).messages().shown) out << m.text;
    return out;
}

}  // namespace rivo::test
