#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}
namespace rivo::db {
class Database;
}

namespace rivo::calendar {

// The calendar grid's work table "w売伝カレンダ明細": always five rows 行番号 1..5, its fields
// in a fixed order because posting, read-back and printing address the day fields by position.
inline constexpr int kCalendarRows = 5;
inline constexpr int kDayColumns = 31;
inline constexpr int kPos行番号 = 0;
inline constexpr int kPos商品名 = 1;
inline constexpr int kPos商品区分 = 2;
inline constexpr int kPos数量計 = 3;
inline constexpr int kPos単位 = 4;
inline constexpr int kPos単価 = 5;
inline constexpr int kPos金額 = 6;
inline constexpr int kFirstDayPos = 7;  // 日数1; day column k (0..30) is position 7 + k
inline constexpr int kPos非課税 = 38;
inline constexpr int kPosふりがな = 39;
inline constexpr int kPosカレンダ開始日付 = 40;
inline constexpr int kPosクイック = 41;
inline constexpr int kCalendarFieldCount = 42;

extern const QString kCalendarTable;
extern const QString kCalendarSortTable;
// The calendar slip print's copy of the grid table, in the same field order.
extern const QString kCalendarPrintTable;

// The 42 field names in table order.
const QStringList& CalendarFieldNames();

// One row of the table: kCalendarFieldCount values, Null as an invalid QVariant.
using CalendarRow = QVariantList;

CalendarRow EmptyCalendarRow(int lineNo);
// A row is posted (and counted in the totals) when it names a product.
[[nodiscard]] bool IsNamedRow(const CalendarRow& row);
std::optional<Money> RowPrice(const CalendarRow& row);
// The quantity of day column k as stored, decimals kept (a table written directly may hold
// 1.5); nullopt when the day is empty.
std::optional<Money> DayQuantityValue(const CalendarRow& row, int k);
// 単価 × the day's quantity, exact to the ten-thousandth and not rounded to yen: the amount the
// day's ledger row carries and its tax is taken from.
Money DayAmount(const CalendarRow& row, int k);
// 数量計 is the exact sum of the day fields and 金額 is 単価 × 数量計 without rounding (0 when
// either is zero or missing).
void RecalcRow(CalendarRow& row);

[[nodiscard]] bool EnsureCalendarWorkTables(db::Database& work);

// The five rows in 行番号 order; nullopt when the read ended in an error, whatever it read
// before.
[[nodiscard]] std::optional<QList<CalendarRow>> ReadCalendarRows(db::Database& work);
// Replaces the whole table in one transaction; false (table unchanged) when a statement fails.
[[nodiscard]] bool WriteCalendarRows(db::Database& work, const QList<CalendarRow>& rows);

// Five rows numbered 1..5 with nothing in them.
[[nodiscard]] bool Clearカレンダ明細(db::Database& work);

// An empty row at row `lineNo`, the rows from there on move down one. Refused with a message
// while row 5 holds a product, since the fixed five rows leave it nowhere to go.
[[nodiscard]] bool InsertLine(core::Context& ctx, int lineNo);
// Row `lineNo` goes, the rows below move up and row 5 is empty.
[[nodiscard]] bool DeleteLine(db::Database& work, int lineNo);
// Empties the day fields of row `lineNo`; 数量計 and 金額 become 0.
[[nodiscard]] bool ClearRowQuantities(db::Database& work, int lineNo);
// Empties day column k of every row for each hidden column (dayShown[k] false) and recomputes
// the rows that lost a quantity, so a day that is not shown is never posted.
[[nodiscard]] bool DropHiddenDays(db::Database& work, const QList<bool>& dayShown);

}  // namespace rivo::calendar
