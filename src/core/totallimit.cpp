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

QString TotalTooLargeText(const QString& name) {
    return QStringLiteral(
               "合計金額が大きすぎるため登録できません。%1 が -9,999,999,999 から "
               "9,999,999,999 までに収まるようにしてください。")
        .arg(name);
}

void ShowTotalTooLarge(Context& ctx, const QString& name) {
    MsgOther(ctx, QStringLiteral("メッセージ"), TotalTooLargeText(name));
}

bool CheckTotals(Context& ctx, std::initializer_list<NamedTotal> totals) {
    const std::optional<QString> beyond = TotalBeyondLimit(totals);
    if (beyond) ShowTotalTooLarge(ctx, *beyond);
    return !beyond;
}

}  // namespace rivo::core
