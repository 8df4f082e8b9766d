#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

#include "core/roundamount.h"

namespace rivo::core {

class Context;

// The largest total a step may form and store: what RoundAmount still rounds. Past it a tax
// would round to 0 and a balance could leave the money type, so the step refuses instead.
[[nodiscard]] bool withinTotalLimit(Money amount);

// A total a step forms, named as the operator knows it ("税抜計", "合計").
struct NamedTotal {
    QString name;
    Money amount;
};

// The name of the first total beyond the limit; nullopt when every one is within it.
std::optional<QString> TotalBeyondLimit(std::initializer_list<NamedTotal> totals);

// The refusal of a step whose total `name` is beyond the limit; nothing has been stored.
QString TotalTooLargeText(const QString& name);
void ShowTotalTooLarge(Context& ctx, const QString& name);

// The same refusal for a print or preview of boxes beyond the limit: the paper would show a tax
// of 0 and totals no registration could store.
QString TotalTooLargeToPrintText(const QString& name);
void ShowTotalTooLargeToPrint(Context& ctx, const QString& name);

// Shows the refusal for the first total beyond the limit; true when the step may go on.
[[nodiscard]] bool CheckTotals(Context& ctx, std::initializer_list<NamedTotal> totals);

}  // namespace rivo::core
