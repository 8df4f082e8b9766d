/*
 * Checks the opening-balance page and registers it in the ledger as a full replacement of the
 * earlier opening rows. Entry売上期首 runs the check, asks, and hands the very lines that were checked
 * to registerLines. There the old opening moments are collected, the old rows deleted, the new
 * ones inserted, and the balances walked, all in one transaction. WalkStarts carries the affected
 * targets from the first of these steps to the last.
 */
#include "maintenance/openingbalanceentry.h"

#include <QMap>
#include <algorithm>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/balancelimit.h"
#include "ledger/billto.h"
#include "ledger/ledgerwalk.h"
#include "maintenance/openingbalancetable.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::maintenance {

namespace {

using ledger::BillTo;

const QString kOpeningProduct = QStringLiteral("売上期首");

// Where each target's walk starts: the earliest opening moment it had or gets.
class WalkStarts {
public:
    // Keeps the earlier moment, since rows after either one may carry a balance that is no longer
    // right. With an old opening on 2023-04-01 and a new one on 2024-04-01 the walk starts in
    // 2023; the other way round it starts at the new date.
    void add(const BillTo& target, const QDateTime& at) {
        const auto key = std::make_pair(target.name, target.group);
        auto it = m_starts.find(key);
        if (it == m_starts.end() || at < *it) m_starts.insert(key, at);
    }
    bool walk(core::Context& ctx) const {
        QList<ledger::WalkedTarget> walked;
        for (auto it = m_starts.cbegin(); it != m_starts.cend(); ++it) {
            if (!ledger::Calc残高(ctx, it.key().first, it.key().second, it.value())) return false;
            walked.append({{it.key().first, it.key().second}, it.value()});
        }
        // The limit is tested on the balances after every walk is done. As this runs before the
        // commit, a false here takes back the whole registration.
        return ledger::BalancesWithinLimit(ctx, walked);
    }

private:
    QMap<std::pair<QString, QString>, QDateTime> m_starts;
};

// The opening rows about to be deleted, as walk starts.
bool addRegisteredOpenings(core::Context& ctx, WalkStarts& starts) {
    // Grouping by the IFNULL form puts Null and empty groups together as one target, the same form
    // in which registerLines adds its own.
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"請求先名\", IFNULL(\"請求先グループ名\", ''), MIN(\"日付\") FROM "
                       "\"顧客元帳\" WHERE \"伝票区分\" = ? AND \"請求先名\" IS NOT NULL GROUP "
                       "BY 1, 2"),
        {int(core::LedgerRowKind::OpeningBalanceRow)});
    while (q.next())
        if (const auto at = fromDbDateTime(q.value(2)))
            starts.add({q.value(0).toString(), q.value(1).toString()}, *at);
    return q.ok();
}

// The amount and the running balance both hold the opening balance, and the target is written as
// customer and as billing target alike.
bool insertOpeningRow(db::Database& data, const BillTo& target, const QDateTime& at,
                      const Money& balance) {
    return data.exec(
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"日付\", \"伝票番号\", \"伝票区分\", "
                       "\"行番号\", \"商品名\", \"請求先名\", \"顧客名\", \"グループ名\", "
                       "\"請求先グループ名\", \"金額\", \"残高\") VALUES (?, 0, ?, 0, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        {toDbDateTime(at), int(core::LedgerRowKind::OpeningBalanceRow), kOpeningProduct,
         target.name, target.name, target.group, target.group, balance.toVariant(),
         balance.toVariant()});
}

// A target no customer is billed to becomes a customer of its own name; not when that name
// and group are already a customer (billed elsewhere), which would repeat the customer key.
bool addCustomerIfNew(db::Database& data, const BillTo& target) {
    // EXISTS gives 0 or 1 and never Null, so a missing result can only mean that the query failed.
    // If customer A is billed to B, the first test finds nothing for A, but the second does, and
    // no second A is inserted.
    const std::optional<QVariant> known = data.scalar(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"顧客マスタ\" WHERE \"請求先名\" = ? AND "
                       "IFNULL(\"請求先グループ名\", '') = ?) OR EXISTS (SELECT 1 FROM "
                       "\"顧客マスタ\" WHERE \"名称\" = ? AND IFNULL(\"グループ名\", '') = ?)"),
        {target.name, target.group, target.name, target.group});
    if (!known) return false;
    if (known->toBool()) return true;
    return data.exec(QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", "
                                    "\"請求先名\", \"請求先グループ名\") VALUES (?, ?, ?, ?)"),
                     {target.name, target.group, target.name, target.group});
}

bool registerLines(core::Context& ctx, const QList<OpeningLine>& lines, const QDateTime& at) {
    db::Database& data = ctx.DataDb;
    db::Transaction step(data);
    WalkStarts starts;
    // The old openings are collected before the DELETE, because a target that is no longer on the
    // page must still be walked without its opening row.
    if (!step.active() || !addRegisteredOpenings(ctx, starts) ||
        !data.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票区分\" = ?"),
                   {int(core::LedgerRowKind::OpeningBalanceRow)}))
        return false;
    for (const OpeningLine& line : lines) {
        // A skipped line still has an effect through the deletion above. If A had 5,000 registered
        // and its line now says 0, the old row is gone, none is added, and A is walked from its
        // old opening moment.
        if (line.name.isNull() || !line.balance || line.balance->isZero()) continue;
        if (ctx.settings.AutoEntryGroup && !line.group.isNull())
            core::AutoEntryCode(ctx, QStringLiteral("グループ名"), line.group);
        const BillTo target{line.name, line.group.isNull() ? QStringLiteral("") : line.group};
        // The outcome of AutoEntryCode is not looked at; the transaction itself is asked through
        // intact() before this line's rows are written.
        if (!step.intact() || !insertOpeningRow(data, target, at, *line.balance) ||
            !addCustomerIfNew(data, target))
            return false;
        // Added for new targets too, so that ledger rows they already have are recalculated on top
        // of the opening balance.
        starts.add(target, at);
    }
    return starts.walk(ctx) && step.commit();
}

}  // namespace

// Stops at the first refusal, in the order date, reading, single lines, sum, repeated names. The
// lines are handed back only on success, so a caller must test `ok` before using them.
OpeningCheck Chk売上期首(core::Context& ctx, const std::optional<QDate>& date) {
    if (!date) {
        core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("必須入力なし"),
                      QStringLiteral("日付が"));
        return {false, -1, true};
    }
    const std::optional<QList<OpeningLine>> read = ReadOpeningLines(ctx.WorkDb);
    if (!read) {
        core::ShowReadFailed(ctx);
        return {false, -1, false, true};
    }
    const QList<OpeningLine>& lines = *read;
    // A balance without a name would be dropped by the registration without a word.
    Money total;
    for (int i = 0; i < lines.size(); ++i) {
        const OpeningLine& line = lines[i];
        // A line without a balance counts as zero, so it needs no name and adds nothing to the
        // sum.
        const Money balance = line.balance.value_or(Money());
        if (!balance.isZero() && line.name.isNull()) {
            core::MsgOther(ctx, QStringLiteral("メッセージ"),
                           QStringLiteral("%1 行目は残高がありますが請求先名がありません。請求先名"
                                          "を入れるか、残高を消してください。")
                               .arg(i + 1));
            // The index counts from 0 for the caller, while the message numbers the lines from 1.
            return {false, i, false};
        }
        if (!core::CheckTotals(ctx, {{QStringLiteral("%1 行目の残高").arg(i + 1), balance}}))
            return {false, i, false};
        total += balance;
    }
    // Lines that each pass can still add up to too much, so the sum is tested by itself; no single
    // line is to blame, hence -1.
    if (!core::CheckTotals(ctx, {{QStringLiteral("残高の合計"), total}})) return {false, -1, false};
    // The first repeated name in name order, the empty name passed over.
    QMap<QString, int> counts;
    for (const OpeningLine& l : lines)
        if (!l.name.isNull()) ++counts[l.name];
    // QMap runs in key order, which makes this the first repeated name by name, not by line. For
    // the lines B, A, B, A it finds A, and the search below then gives index 1, the first line of
    // A.
    const auto repeated = std::find_if(counts.cbegin(), counts.cend(), [](int n) { return n > 1; });
    if (repeated == counts.cend()) return {true, -1, false, false, lines};
    const QString twice = repeated.key();
    const int line = int(std::find_if(lines.begin(), lines.end(),
                                      [&](const OpeningLine& l) { return l.name == twice; }) -
                         lines.begin());
    core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("重複"),
                  QStringLiteral("[") + twice + QStringLiteral("] "));
    return {false, line, false};
}

StepOutcome Entry売上期首(core::Context& ctx, const std::optional<QDate>& date,
                          const std::function<void()>& started) {
    // A passed check also means that the date is present, which the use of *date further down
    // relies on.
    const OpeningCheck check = Chk売上期首(ctx, date);
    // A page read short would replace every registered opening balance by the lines read: the
    // check reads it whole or fails, and its lines are the ones registered.
    if (!check.ok) return check.readFailed ? StepOutcome::Failed : StepOutcome::Refused;
    const QList<OpeningLine>& lines = check.lines;
    // An empty page changes nothing: it is no registration.
    if (lines.isEmpty()) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kNoOpeningLinesText));
        return StepOutcome::Refused;
    }
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"),
                       QStringLiteral("売上期首")))
        return StepOutcome::Declined;
    if (started) started();
    // The page gives only a day; the fixed time completes the moment that every new opening row
    // shares and from which its target may be walked.
    if (!registerLines(ctx, lines, QDateTime(*date, core::OpeningBalanceRowTime))) {
        core::ShowRegisterFailed(ctx);
        return StepOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"), QStringLiteral("売掛期首"));
    return StepOutcome::Done;
}

}  // namespace rivo::maintenance
