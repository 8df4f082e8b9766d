/*
 * Lets the remark history be edited as a list: it is copied from the data file into a work table,
 * changed there, and then replaces the stored history as a whole. Both directions copy by one SQL
 * statement across an attached database, inside a transaction on the database being written. A
 * line deleted from the list therefore disappears from the history at the next registration.
 */
#include "masters/remarklist.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/masterworktables.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

// A line whose text is empty or only blanks carries no remark.
const QString kHasText = QStringLiteral("TRIM(COALESCE(\"sname\", '')) <> ''");

}  // namespace

bool Clearコード売伝備考明細(core::Context& ctx) {
    return ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w売伝備考\""));
}

// Inserting by falling count gives the work rows their rowids in that order; remarks of equal
// count keep their stored order.
bool Read売伝備考(core::Context& ctx) {
    db::Database& work = ctx.WorkDb;
    const QString data = QString::fromUtf16(kDataSchema);
    if (!work.attach(data, ctx.DataDb.path())) return false;
    db::Transaction step(work);
    if (!step.active() || !Clearコード売伝備考明細(ctx)) return false;
    const bool copied = work.exec(QStringLiteral("INSERT INTO \"w売伝備考\" (\"sname\", \"Cnt\") "
                                                 "SELECT \"sname\", \"Cnt\" FROM %1.\"売伝備考\" "
                                                 "ORDER BY \"Cnt\" DESC, rowid")
                                      .arg(data));
    return copied && step.commit();
}

// The Null text fails kHasText, so a line left unfilled is neither checked for duplicates nor
// stored.
bool AddNewRec売伝備考(core::Context& ctx) {
    return ctx.WorkDb.exec(QStringLiteral("INSERT INTO \"w売伝備考\" (\"sname\") VALUES (NULL)"));
}

RemarkEntryOutcome Entry売伝備考(core::Context& ctx) {
    // Finds one text held by several lines, the one appearing earliest in the list, so the message
    // can name it. Texts are grouped exactly as typed: "A" and "A " count as different.
    const auto twice = ctx.WorkDb.scalar(
        QStringLiteral("SELECT \"sname\" FROM \"w売伝備考\" WHERE ") + kHasText +
        QStringLiteral(" GROUP BY \"sname\" HAVING COUNT(*) > 1 ORDER BY MIN(rowid) LIMIT 1"));
    if (twice) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("「%1」が２行あります。同じ内容の行は１行にしてから登録して"
                                     "ください。")
                          .arg(twice->toString()));
        return RemarkEntryOutcome::Refused;
    }
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"),
                       QStringLiteral(" 売上伝票の備考")))
        return RemarkEntryOutcome::Declined;

    db::Database& data = ctx.DataDb;
    const QString work = QString::fromUtf16(kWorkSchema);
    // The attachment runs the opposite way from reading: the data file is written here, so the
    // work file is attached to it.
    bool stored = data.attach(work, ctx.WorkDb.path());
    if (stored) {
        db::Transaction step(data);
        // The && chain stops at the first failure, so the commit is reached only after both the
        // emptying and the refill have succeeded.
        stored = step.active() && data.exec(QStringLiteral("DELETE FROM \"売伝備考\"")) &&
                 data.exec(QStringLiteral("INSERT INTO \"売伝備考\" (\"sname\", \"Cnt\") "
                                          "SELECT \"sname\", \"Cnt\" FROM %1.\"w売伝備考\" WHERE ")
                               .arg(work) +
                           kHasText + QStringLiteral(" ORDER BY \"Cnt\" DESC, rowid")) &&
                 step.commit();
    }
    if (!stored) {
        core::ShowRegisterFailed(ctx);
        return RemarkEntryOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"),
                  QStringLiteral("売上伝票の備考 "));
    return RemarkEntryOutcome::Stored;
}

}  // namespace rivo::masters
