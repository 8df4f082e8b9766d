#include "payments/paymentposting.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "ledger/balancelimit.h"
#include "ledger/ledgerwalk.h"
#include "payments/paymentcustomers.h"
#include "payments/paymentline.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentwriter.h"
#include "platform/db/transaction.h"

namespace rivo::payments {

namespace {

using ledger::BillTo;

struct Posting {
    PaymentLine line;
    BillTo target;
};

void addOnce(QList<BillTo>& targets, const BillTo& t) {
    if (!targets.contains(t)) targets.append(t);
}

// A line's billing target: the one it was given, else its customer's in the master now;
// ("", "") when the customer has none.
BillTo targetOf(core::Context& ctx, const PaymentLine& line) {
    if (!line.請求先名.isEmpty()) return line.billTo();
    return Seek顧客in入金伝票(ctx, line.名称, line.グループ名);
}

// Says why line `number` (from 1, as the grid counts) cannot be posted without a billing target.
void refuseUnbilled(core::Context& ctx, int number, const PaymentLine& line) {
    QString why;
    if (CustomerInMaster(ctx, line.名称, line.グループ名))
        why =
            QStringLiteral("には請求先が登録されていません。顧客情報で請求先を登録してください。");
    else if (!CustomerNameInMaster(ctx, line.名称))
        why = QStringLiteral("は顧客マスタにありません。顧客マスタにある顧客を選んでください。");
    // The name is in the master, only not with the line's group.
    else if (line.グループ名.isEmpty())
        why = QStringLiteral(
            "はグループなしでは顧客マスタにありません。グループ名を選んでください。");
    else
        why = QStringLiteral(
                  "はグループ「%1」の顧客マスタにありません。グループ名と顧客名を確かめて"
                  "ください。")
                  .arg(line.グループ名);
    core::MsgOther(ctx, QStringLiteral("メッセージ"),
                   QStringLiteral("%1 行目の顧客「%2」%3").arg(number).arg(line.名称, why));
}

// The lines to post (all with an amount, or only the ticked ones) with their billing targets.
// A line that names no customer stops it, and so does one without a billing target, after
// saying so: `refused` tells which. Marked posting asks instead: it posts the proposed open
// balances, among them that of the blank target (sales to no customer), under the customer
// that target last named.
struct Postings {
    QList<Posting> list;
    std::optional<PostOutcome> refused;
};

Postings postingsOf(core::Context& ctx, const QList<PaymentLine>& lines, bool tickedOnly) {
    Postings postings;
    for (int i = 0; i < lines.size(); ++i) {
        const PaymentLine& line = lines[i];
        if (!line.hasAmount() || (tickedOnly && !line.ticked())) continue;
        if (line.名称.trimmed().isEmpty()) {
            core::MsgInput(ctx, QStringLiteral("必須入力なし"), QStringLiteral("顧客名が"));
            return {{}, PostOutcome::NamelessLine};
        }
        const BillTo target = targetOf(ctx, line);
        if (target.name.isEmpty() && !tickedOnly) {
            refuseUnbilled(ctx, i + 1, line);
            return {{}, PostOutcome::UnbilledLine};
        }
        if (target.name.isEmpty() &&
            !core::MsgEntry(ctx, QStringLiteral("メッセージ確認"),
                            QStringLiteral("%1 行目の「%2」の入金は請求先のない残高に入ります。")
                                .arg(i + 1)
                                .arg(line.名称)))
            return {{}, PostOutcome::Cancelled};
        postings.list.append({line, target});
    }
    return postings;
}

// Payments are whole yen, and their sum an amount the ledger holds; checked before anything is
// asked or written. Says why and gives the refusal.
std::optional<PostOutcome> refuseAmounts(core::Context& ctx, const QList<PaymentLine>& lines,
                                         bool tickedOnly) {
    Money total;
    for (int i = 0; i < lines.size(); ++i) {
        const PaymentLine& line = lines[i];
        if (!line.hasAmount() || (tickedOnly && !line.ticked())) continue;
        if (!line.入金額->isWhole()) {
            core::MsgOther(ctx, QStringLiteral("メッセージ"),
                           QStringLiteral("%1 行目の入金額 %2 に円未満の端数があるため登録できま"
                                          "せん。円単位で入力してください。")
                               .arg(i + 1)
                               .arg(line.入金額->toPlainString()));
            return PostOutcome::BadAmount;
        }
        total += *line.入金額;
    }
    if (!core::CheckTotals(ctx, {{QStringLiteral("入金額の合計"), total}}))
        return PostOutcome::BadAmount;
    return std::nullopt;
}

void registerKinds(core::Context& ctx, const QList<PaymentLine>& lines) {
    if (!ctx.settings.AutoEntryPaymentKindSetting) return;
    for (const PaymentLine& line : lines)
        if (!line.金種.isEmpty()) core::AutoEntryPaymentKind(ctx.DataDb, line.金種);
}

bool walk(core::Context& ctx, const QList<BillTo>& targets, const QDateTime& from) {
    QList<ledger::WalkedTarget> walked;
    for (const BillTo& t : targets) {
        if (!ledger::Calc残高(ctx, t.name, t.group, from)) return false;
        walked.append({t, from});
    }
    return ledger::BalancesWithinLimit(ctx, walked);
}

bool registerAll(core::Context& ctx, PaymentWriter& writer, const QList<PaymentLine>& lines,
                 const QList<Posting>& postings, const QList<BillTo>& removed) {
    registerKinds(ctx, lines);
    QList<BillTo> targets;
    for (const Posting& p : postings) addOnce(targets, p.target);
    for (const BillTo& t : removed) addOnce(targets, t);
    if (!writer.removeTargets(targets)) return false;
    int lineNo = 0;
    for (const Posting& p : postings)
        if (!writer.insert(p.line, p.target, lineNo++)) return false;
    return walk(ctx, targets, writer.moment());
}

bool registerMarked(core::Context& ctx, PaymentWriter& writer, const QList<PaymentLine>& ticked,
                    const QList<Posting>& postings) {
    registerKinds(ctx, ticked);
    const std::optional<int> first = writer.nextLineNumber();
    if (!first) return false;
    QList<BillTo> targets;
    int lineNo = *first;
    for (const Posting& p : postings) {
        if (!writer.insert(p.line, p.target, lineNo++)) return false;
        addOnce(targets, p.target);
    }
    return walk(ctx, targets, writer.moment());
}

bool deleteAll(core::Context& ctx, PaymentWriter& writer, const QList<PaymentLine>& lines) {
    // The targets whose rows went, and those on the slip: a line removed from the grid still
    // leaves its target with balances to bring up to date.
    std::optional<QList<BillTo>> targets = writer.removeAll();
    if (!targets) return false;
    for (const PaymentLine& line : lines)
        if (line.hasAmount() && !line.請求先名.isNull()) addOnce(*targets, line.billTo());
    return walk(ctx, *targets, writer.moment());
}

// Lines read short would post (or walk) only part of the slip: nothing is written.
PostOutcome readFailed(core::Context& ctx) {
    core::ShowReadFailed(ctx);
    return PostOutcome::Failed;
}

template <class Step>
bool inTransaction(core::Context& ctx, Step step) {
    db::Transaction transaction(ctx.DataDb);
    return transaction.active() && step() && transaction.commit();
}

}  // namespace

PostOutcome Entry入金伝票(core::Context& ctx, const std::optional<QDate>& date,
                          const QString& dateText, const QList<BillTo>& removed) {
    if (!date || !date->isValid()) return PostOutcome::NoDate;
    const std::optional<QList<PaymentLine>> read = ReadPaymentLines(ctx.WorkDb);
    if (!read) return readFailed(ctx);
    const QList<PaymentLine>& lines = *read;
    if (const auto refused = refuseAmounts(ctx, lines, false)) return *refused;
    const Postings postings = postingsOf(ctx, lines, false);
    if (postings.refused) return *postings.refused;
    if (postings.list.isEmpty() && removed.isEmpty()) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kNoPaymentLineText));
        return PostOutcome::NoLine;
    }
    if (!core::MsgEntry(ctx, QStringLiteral("確認"),
                        QStringLiteral(" ") + dateText + QStringLiteral(" の入金伝票")))
        return PostOutcome::Cancelled;
    PaymentWriter writer(ctx, *date);
    if (!inTransaction(ctx,
                       [&] { return registerAll(ctx, writer, lines, postings.list, removed); })) {
        core::ShowRegisterFailed(ctx);
        return PostOutcome::Failed;
    }
    core::MsgEntry(ctx, QStringLiteral("完了"), QStringLiteral("入金伝票"));
    return PostOutcome::Posted;
}

PostOutcome Entryマーク伝票(core::Context& ctx, const std::optional<QDate>& date,
                            const QString& dateText) {
    if (!date || !date->isValid()) return PostOutcome::NoDate;
    const std::optional<QList<PaymentLine>> read = ReadPaymentLines(ctx.WorkDb);
    if (!read) return readFailed(ctx);
    const QList<PaymentLine>& lines = *read;
    QList<PaymentLine> ticked;
    for (const PaymentLine& line : lines)
        if (line.ticked()) ticked.append(line);
    if (ticked.isEmpty()) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"),
                       QStringLiteral("マークされた顧客はありません。"));
        return PostOutcome::NoMarkedLine;
    }
    if (const auto refused = refuseAmounts(ctx, lines, true)) return *refused;
    const Postings postings = postingsOf(ctx, lines, true);
    if (postings.refused) return *postings.refused;
    if (!core::MsgEntry(ctx, QStringLiteral("確認"),
                        QStringLiteral(" ") + dateText + QStringLiteral(" のマークされた入金伝票")))
        return PostOutcome::Cancelled;
    PaymentWriter writer(ctx, *date);
    if (!inTransaction(ctx, [&] { return registerMarked(ctx, writer, ticked, postings.list); })) {
        core::ShowRegisterFailed(ctx);
        return PostOutcome::Failed;
    }
    return PostOutcome::Posted;
}

PostOutcome Delete入金伝票(core::Context& ctx, const std::optional<QDate>& date,
                           const QString& dateText) {
    if (!date || !date->isValid()) return PostOutcome::NoDate;
    if (!core::MsgDelete(ctx, QStringLiteral("伝票確認"), dateText)) return PostOutcome::Cancelled;
    const std::optional<QList<PaymentLine>> lines = ReadPaymentLines(ctx.WorkDb);
    if (!lines) return readFailed(ctx);
    PaymentWriter writer(ctx, *date);
    if (!inTransaction(ctx, [&] { return deleteAll(ctx, writer, *lines); })) {
        core::ShowDeleteFailed(ctx);
        return PostOutcome::Failed;
    }
    core::MsgDelete(ctx, QStringLiteral("完了"), QStringLiteral("入金伝票"));
    return PostOutcome::Posted;
}

}  // namespace rivo::payments
