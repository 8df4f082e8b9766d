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

// MarkMode: the rule by which SetMark売上 fills a row's day cells.
inline constexpr char16_t kMarkAll[] = u"すべて";
inline constexpr char16_t kMarkNoSunday[] = u"日曜以外";
inline constexpr char16_t kMarkNoWeekend[] = u"土日以外";
inline constexpr char16_t kMarkWeekdays[] = u"指定曜日";

inline constexpr char16_t kWeekdayLetters[] = u"日月火水木金土";

// The letters of the ticked weekdays (Sunday first), in that order and without separators.
QString TickedLetters(const std::array<bool, 7>& ticked);

// SetMark売上: fills the days of the period (the day columns up to the first empty caption)
// of `row` by `mode`, each marked day with `quantity` (1 when none), and brings 数量計 and 金額
// up to date; an empty 単価 counts as 0. "指定曜日" without letters shows its message and
// leaves the row as it was (false). `captions` are the 31 day column captions ("21日").
[[nodiscard]] bool SetMark売上(core::Context& ctx, CalendarRow& row, const QStringList& captions,
                               const QString& mode, const QString& weekdays,
                               std::optional<qint64> quantity);

}  // namespace rivo::calendar
