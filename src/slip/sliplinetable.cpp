/*
 * Carries slip lines between the work table "w売伝明細" and a list of SlipLine. A missing text or
 * amount is a null value in memory and NULL in the table, and the small helpers convert between
 * the two. Writing replaces all rows inside one transaction.
 */
#include "slip/sliplinetable.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::slip {

namespace {

QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// Tests for null, not for empty: an empty but non-null string is stored as empty text, not as
// NULL.
QVariant textValue(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

QVariant moneyValue(const std::optional<Money>& v) { return v ? v->toVariant() : QVariant(); }

}  // namespace

std::optional<QList<SlipLine>> ReadSlipLines(db::Database& workDb) {
    QList<SlipLine> lines;
    // Rows that share a 行番号 come out in rowid order. The value indexes below follow this column
    // list.
    db::Query q = workDb.query(QStringLiteral(
        "SELECT \"行番号\", \"商品名\", \"商品区分\", \"単位\", \"数量\", \"単価\", \"金額\", "
        "\"非課税\", \"ふりがな\", \"クイック\" FROM \"w売伝明細\" ORDER BY \"行番号\", rowid"));
    while (q.next()) {
        SlipLine line;
        line.行番号 = q.value(0).toInt();
        line.商品名 = textOf(q.value(1));
        line.商品区分 = textOf(q.value(2));
        line.単位 = textOf(q.value(3));
        line.数量 = Money::fromVariant(q.value(4));
        if (q.value(5).isValid()) line.単価 = Money::fromVariant(q.value(5));
        if (q.value(6).isValid()) line.金額 = Money::fromVariant(q.value(6));
        line.非課税 = q.value(7).toBool();
        line.ふりがな = textOf(q.value(8));
        line.クイック = q.value(9).toBool();
        lines.append(line);
    }
    // The loop ends the same way at the last row and on an error; only this check tells a complete
    // list from a partial one.
    if (!q.ok()) return std::nullopt;
    return lines;
}

bool WriteSlipLines(db::Database& workDb, const QList<SlipLine>& lines) {
    db::Transaction step(workDb);
    // Each early return leaves the step uncommitted, so the DELETE does not stand without its new
    // rows.
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w売伝明細\""))) return false;
    for (const SlipLine& l : lines) {
        if (!workDb.exec(QStringLiteral("INSERT INTO \"w売伝明細\" (\"行番号\", \"商品名\", "
                                        "\"商品区分\", \"単位\", \"数量\", \"単価\", \"金額\", "
                                        "\"非課税\", \"ふりがな\", \"クイック\") "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {l.行番号, textValue(l.商品名), textValue(l.商品区分), textValue(l.単位),
                          moneyValue(l.数量), moneyValue(l.単価), moneyValue(l.金額),
                          l.非課税 ? 1 : 0, textValue(l.ふりがな), l.クイック ? 1 : 0}))
            return false;
    }
    return step.commit();
}

}  // namespace rivo::slip
