#include "maintenance/openingbalancetable.h"

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::maintenance {

namespace {

QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
// Trimmed of blanks, the full-width one included; blanks only read as Null.
QString trimmedOrNull(const QVariant& v) {
    const QString t = textOf(v).trimmed();
    return t.isEmpty() ? QString() : t;
}
QVariant textOrNull(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }
// A mark set through the grid may be stored as 1 or as -1.
const QString kMarked = QStringLiteral("IFNULL(\"チェック\", 0) <> 0");

}  // namespace

bool Clear売上期首Lines(db::Database& workDb) {
    return workDb.exec(QStringLiteral("DELETE FROM \"w売上期首\""));
}

std::optional<QList<OpeningLine>> ReadOpeningLines(db::Database& workDb, bool markedOnly) {
    QList<OpeningLine> lines;
    db::Query q = workDb.query(
        QStringLiteral("SELECT %1, \"請求先名\", \"グループ名\", \"残高\" FROM \"w売上期首\" ")
            .arg(kMarked) +
        (markedOnly ? QStringLiteral("WHERE ") + kMarked : QString()) +
        QStringLiteral(" ORDER BY rowid"));
    while (q.next())
        lines.append({q.value(0).toBool(), trimmedOrNull(q.value(1)), trimmedOrNull(q.value(2)),
                      Money::fromVariant(q.value(3))});
    if (!q.ok()) return std::nullopt;
    return lines;
}

OpeningRead Read売上期首(core::Context& ctx) {
    db::Database& work = ctx.WorkDb;
    // The kind stands in the SQL, so the statement reads the index of opening balances
    // (ix_ledger_opening) rather than the whole ledger.
    static_assert(int(core::LedgerRowKind::OpeningBalanceRow) == 0);
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"請求先名\", \"請求先グループ名\", \"残高\", \"日付\" FROM "
                       "\"顧客元帳\" WHERE \"伝票区分\" = 0 ORDER BY rowid"));
    db::Transaction step(work);
    if (!Clear売上期首Lines(work)) return {};
    db::Statement insert(work, QStringLiteral("INSERT INTO \"w売上期首\" (\"請求先名\", "
                                              "\"グループ名\", \"残高\") VALUES (?, ?, ?)"));
    std::optional<QDate> date;
    bool any = false;
    while (q.next()) {
        const std::optional<Money> balance = Money::fromVariant(q.value(2));
        if (!insert.exec({textOrNull(textOf(q.value(0))), textOrNull(textOf(q.value(1))),
                          balance ? balance->toVariant() : QVariant()}))
            return {};
        if (!any) {
            any = true;
            if (const auto at = fromDbDateTime(q.value(3))) date = at->date();
        }
    }
    // A ledger read cut short would leave a page short of balances that registering replaces.
    if (!q.ok() || !step.commit()) return {};
    return {true, date};
}

std::optional<Money> Calc売上期首(db::Database& workDb) {
    const std::optional<QVariant> sum = workDb.scalar(
        QStringLiteral("SELECT SUM(CAST(ROUND(\"残高\" * 10000) AS INTEGER)) FROM \"w売上期首\""));
    if (!sum || !sum->isValid()) return std::nullopt;
    return Money::fromRaw(sum->toLongLong());
}

bool AddNewRec売上期首(db::Database& workDb) {
    return workDb.exec(QStringLiteral("INSERT INTO \"w売上期首\" DEFAULT VALUES"));
}

bool DeleteMarkedLines(db::Database& workDb) {
    return workDb.exec(QStringLiteral("DELETE FROM \"w売上期首\" WHERE ") + kMarked);
}

}  // namespace rivo::maintenance
