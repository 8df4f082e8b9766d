#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "calendar/calendarworktable.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

// What the marking panel shows: the option on (-1 none; 0 毎日, 1 日曜以外, 2 土日以外,
// 3 曜日指定), the ticked weekdays from Sunday, and the quantity box (none when empty).
struct MarkPanelState {
    int option = -1;
    std::array<bool, 7> weekdays{};
    std::optional<qint64> quantity;
};

// The customer shown on the calendar screen.
struct PatternCustomer {
    QString name;
    QString group;
};

// The RowPattern slot of a grid row number: the number itself for 0..5, else 0.
int RowPatternSlotOf(int lineNo);

// Read配達パターン: the customer's stored pattern for the row's product into the panel (its
// weekday boxes are only ticked, never unticked) and into the row's slot; without a stored
// pattern the options go off, the boxes are unticked, the quantity is 1 and the slot is empty
// but for 標準数量 1.
void Read配達パターン(core::Context& ctx, const PatternCustomer& customer, const CalendarRow& row,
                      MarkPanelState& panel);

// "マーク実行": marks the row by the panel's option (the message for no option leaves the row
// as it was) and records the panel as the row's pending pattern. False when nothing was marked.
[[nodiscard]] bool MarkRow(core::Context& ctx, const PatternCustomer& customer, CalendarRow& row,
                           const QStringList& captions, const MarkPanelState& panel);

// ApplyRowPattern: reads the row's stored pattern and, when the row names a product and the
// pattern has a kind, marks the row with it. False when the row was left as it was.
[[nodiscard]] bool ApplyRowPattern(core::Context& ctx, const PatternCustomer& customer,
                                   CalendarRow& row, const QStringList& captions,
                                   MarkPanelState& panel);

// Entry配達パターン: offers to save each of slots 1..5 that differs from the stored pattern or
// has none, one question per slot in slot order; empties the slots whatever the answers.
void Entry配達パターン(core::Context& ctx);

}  // namespace rivo::calendar
