#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace rivo::core {

// The delivery pattern in force for one calendar grid row: a copy of the stored standing
// order, or the one the operator set with the marking panel and registration offers to save.
// Every field may have no value.
struct RowPatternSlot {
    std::optional<QString> 顧客名;
    std::optional<QString> グループ名;
    std::optional<QString> 商品名;
    std::optional<QString> 配達パターン;
    std::optional<QString> 曜日指定;
    std::optional<qint64> 標準数量;

    bool operator==(const RowPatternSlot&) const = default;
};

// Slot n belongs to grid row n (1..5); 0 takes every other row number and 6 is never used.
// The slots outlive the calendar screen: a pending change is offered at the next registration.
using RowPatternSlots = std::array<RowPatternSlot, 7>;

}  // namespace rivo::core
