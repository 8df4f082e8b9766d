/*
 * Inserts an empty line into the work table "w売伝明細" by rebuilding it through the scratch table
 * "w売伝明細ソート". The lines are copied out, the table is emptied, and the lines go back in two parts
 * with the new one between them. Insertion order then decides the new numbers. The check for a
 * full table comes first, before anything is written.
 */
#include "slip/sliplineops.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/transaction.h"

namespace rivo::slip {

namespace {

constexpr int kMaxLines = 100;
// Used for both the INSERT and the SELECT side of each copy, so a column missing here would lose
// its values in the rebuild.
const QString kFields = QStringLiteral(
    "\"行番号\", \"商品名\", \"商品区分\", \"単位\", \"数量\", \"単価\", \"金額\", \"非課税\", "
    "\"ふりがな\", \"クイック\"");

// Whether the last line in order holds anything the operator put there (the flags of a
// cleared line do not count).
bool lastLineHoldsData(db::Database& work) {
    // Only NULL counts as empty: a quantity of 0 makes the line count as filled.
    const auto filled = work.scalar(QStringLiteral(
        "SELECT COALESCE(\"商品名\", \"商品区分\", \"単位\", \"数量\", \"単価\", \"金額\", "
        "\"ふりがな\") IS NOT NULL FROM \"w売伝明細\" ORDER BY \"行番号\" DESC, rowid DESC "
        "LIMIT 1"));
    return filled && filled->toBool();
}

bool copyBack(db::Database& work, const QString& condition, int n) {
    return work.exec(QStringLiteral("INSERT INTO \"w売伝明細\" (%1) SELECT %1 FROM "
                                    "\"w売伝明細ソート\" WHERE %2 ORDER BY \"行番号\", rowid")
                         .arg(kFields, condition),
                     {n});
}

}  // namespace

InsertOutcome InsertLine(core::Context& ctx, int n) {
    db::Database& work = ctx.WorkDb;
    const auto rows = work.scalar(QStringLiteral("SELECT COUNT(*) FROM \"w売伝明細\""));
    if (!rows) return InsertOutcome::Failed;
    // With 100 lines and an empty last one the insertion goes ahead: the table briefly holds 101
    // rows, and the final DELETE removes the empty one.
    if (rows->toInt() >= kMaxLines && lastLineHoldsData(work)) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("明細は100行までです。最後の行が空いていないため行を挿入"
                                     "できません。"));
        return InsertOutcome::Full;
    }
    db::Transaction step(work);
    const bool ok =
        step.active() && work.exec(QStringLiteral("DELETE FROM \"w売伝明細ソート\"")) &&
        work.exec(QStringLiteral("INSERT INTO \"w売伝明細ソート\" (%1) SELECT %1 FROM "
                                 "\"w売伝明細\" ORDER BY \"行番号\", rowid")
                      .arg(kFields)) &&
        work.exec(QStringLiteral("DELETE FROM \"w売伝明細\"")) &&
        copyBack(work, QStringLiteral("\"行番号\" < ?"), n) &&
        work.exec(QStringLiteral("INSERT INTO \"w売伝明細\" (\"行番号\") VALUES (?)"), {n}) &&
        copyBack(work, QStringLiteral("\"行番号\" >= ?"), n) &&
        // The rows stand in rowid order now; their rank is their new number.
        work.exec(QStringLiteral("UPDATE \"w売伝明細\" SET \"行番号\" = (SELECT COUNT(*) FROM "
                                 "\"w売伝明細\" AS b WHERE b.rowid <= \"w売伝明細\".rowid)")) &&
        work.exec(QStringLiteral("DELETE FROM \"w売伝明細\" WHERE \"行番号\" > ?"), {kMaxLines});
    if (!ok || !step.commit()) return InsertOutcome::Failed;
    return InsertOutcome::Inserted;
}

}  // namespace rivo::slip
