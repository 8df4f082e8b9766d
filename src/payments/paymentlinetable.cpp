/*
 * Stores the payment slip's lines in the work database and reads them back.
 * EnsurePaymentWorkTables has to run before the other functions, which expect the table to exist.
 * The lines are written in list order and read back by rowid, so the number column plays no part
 * in sorting. Empty cells travel as NULL in both directions.
 */
#include "payments/paymentlinetable.h"

#include <QStringList>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::payments {

namespace {

// Null and empty text stay distinct here, as a null billing target means that no customer was
// looked up.
QVariant textOrNull(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }
// Three states: ticked is 1, unticked 0 and an empty mark NULL, which flagOf turns back into
// nullopt.
QVariant flag(const std::optional<bool>& b) { return b ? QVariant(*b ? 1 : 0) : QVariant(); }
QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
std::optional<bool> flagOf(const QVariant& v) {
    return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

}  // namespace

bool EnsurePaymentWorkTables(db::Database& workDb) {
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w入金伝票\" (\"行番号\" INTEGER, "
                       "\"チェック\" INTEGER, \"グループ名\" TEXT, \"名称\" TEXT, \"金種\" TEXT, "
                       "\"入金額\" NUMERIC, \"値引き\" INTEGER, \"請求先名\" TEXT, "
                       "\"請求先グループ名\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w入金名称\" (\"名称\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w入金金種\" (\"sname\" TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"wグループ名参照\" (\"sname\" TEXT)"),
    };
    for (const QString& sql : statements)
        if (!workDb.exec(sql)) return false;
    return true;
}

std::optional<QList<PaymentLine>> ReadPaymentLines(db::Database& workDb) {
    QList<PaymentLine> lines;
    db::Query q = workDb.query(QStringLiteral(
        "SELECT \"行番号\", \"チェック\", \"グループ名\", \"名称\", \"金種\", \"入金額\", "
        "\"値引き\", \"請求先名\", \"請求先グループ名\" FROM \"w入金伝票\" ORDER BY rowid"));
    while (q.next()) {
        PaymentLine l;
        if (q.value(0).isValid()) l.行番号 = q.value(0).toInt();
        l.チェック = flagOf(q.value(1));
        l.グループ名 = textOf(q.value(2));
        l.名称 = textOf(q.value(3));
        l.金種 = textOf(q.value(4));
        l.入金額 = Money::fromVariant(q.value(5));
        l.値引き = flagOf(q.value(6));
        l.請求先名 = textOf(q.value(7));
        l.請求先グループ名 = textOf(q.value(8));
        lines.append(l);
    }
    // The loop ends the same way on an error as after the last row, so only this check keeps a
    // partial list from passing as complete.
    if (!q.ok()) return std::nullopt;
    return lines;
}

bool WritePaymentLines(db::Database& workDb, const QList<PaymentLine>& lines) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w入金伝票\""))) return false;
    db::Statement insert(
        workDb, QStringLiteral("INSERT INTO \"w入金伝票\" (\"行番号\", \"チェック\", "
                               "\"グループ名\", \"名称\", \"金種\", \"入金額\", \"値引き\", "
                               "\"請求先名\", \"請求先グループ名\") VALUES (?, ?, ?, ?, ?, ?, ?, "
                               "?, ?)"));
    // Returning before the commit abandons the delete as well, so the old lines survive.
    if (!insert.ok()) return false;
    for (const PaymentLine& l : lines) {
        if (!insert.exec({l.行番号 ? QVariant(*l.行番号) : QVariant(), flag(l.チェック),
                          textOrNull(l.グループ名), textOrNull(l.名称), textOrNull(l.金種),
                          l.入金額 ? l.入金額->toVariant() : QVariant(), flag(l.値引き),
                          textOrNull(l.請求先名), textOrNull(l.請求先グループ名)}))
            return false;
    }
    return step.commit();
}

bool ClearPaymentLines(db::Database& workDb) {
    return workDb.exec(QStringLiteral("DELETE FROM \"w入金伝票\""));
}

// No column declares a default, so every cell is NULL and ReadPaymentLines returns the line with
// nothing set.
bool AddNewRec入金伝票(db::Database& workDb) {
    return workDb.exec(QStringLiteral("INSERT INTO \"w入金伝票\" DEFAULT VALUES"));
}

}  // namespace rivo::payments
