/*
 * Tests totals against kRoundAmountLimit, both ends included, and words the refusal for the first
 * one beyond it, so the order of the list decides which name is shown.
 */
#include "core/totallimit.h"

#include "core/messages/showmsg.h"

namespace rivo::core {

bool withinTotalLimit(Money amount) {
    return amount <= kRoundAmountLimit && amount >= -kRoundAmountLimit;
}

std::optional<QString> TotalBeyondLimit(std::initializer_list<NamedTotal> totals) {
    for (const NamedTotal& total : totals)
        if (!withinTotalLimit(total.amount)) return total.name;
    return std::nullopt;
}

namespace {

// The two-argument arg() fills both places in one pass, so a "%1" inside a name stays as it is.
// The bounds are fixed text and do not follow kRoundAmountLimit.
QString refusal(const QString& step, const QString& name) {
    return QStringLiteral(
               "合計金額が大きすぎるため%1できません。%2 が -9,999,999,999 から "
               "9,999,999,999 までに収まるようにしてください。")
        .arg(step, name);
}

}  // namespace

QString TotalTooLargeText(const QString& name) { return refusal(QStringLiteral("登録"), name); }

void ShowTotalTooLarge(Context& ctx, const QString& name) {
    MsgOther(ctx, QStringLiteral("メッセージ"), TotalTooLargeText(name));
}

QString TotalTooLargeToPrintText(const QString& name) {
    return refusal(QStringLiteral("印刷"), name);
}

void ShowTotalTooLargeToPrint(Context& ctx, const QString& name) {
    MsgOther(ctx, QStringLiteral("メッセージ"), TotalTooLargeToPrintText(name));
}

// Shows the registration wording; a print step pairs TotalBeyondLimit with
// ShowTotalTooLargeToPrint instead.
bool CheckTotals(Context& ctx, std::initializer_list<NamedTotal> totals) {
    const std::optional<QString> beyond = TotalBeyondLimit(totals);
    if (beyond) ShowTotalTooLarge(ctx, *beyond);
    return !beyond;
}

}  // namespace rivo::core
