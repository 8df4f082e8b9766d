#pragma once

#include "platform/types/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace rivo::widgets {

// The text rules the input boxes share: Shift-JIS byte widths, number patterns and date
// patterns. Kept in one place so the boxes, the grid and the prints show the same text.

// Bytes of the text in the Japanese code page: ASCII and half-width katakana 1, others 2.
int byteLength(const QString& text);
// The longest head of the text within `bytes`, never splitting a character.
QString cutToBytes(const QString& text, int bytes);

// "#,##0", "##,###,##0", "####0", "#,###" (0 shows empty), "##", "0.00": ',' groups
// thousands, the digits after '.' are the decimals shown, a '#' in the units place leaves
// zero empty.
QString formatNumber(Money value, const QString& pattern);

// Date patterns: "yyyy/mm/dd", "yy/mm/dd", "yyyy年mm月dd日", "ggg ee年mm月dd日",
// "gggee年mm月dd日", "g ee/mm/dd", "gee/mm/dd", "ee/mm/dd", "yy/mm", "gee/mm", "ggg ee年 mm月",
// "yyyy年 mm月"; "ggg" is the era name, "g" its initial, "ee" the era year.
QString formatDate(const QDate& date, const QString& pattern);
// Reads a typed date: any of the patterns' shapes, or digits alone ("20261217", "1217"
// for this year, "17" for this month). nullopt when it is no date in the accepted range.
std::optional<QDate> parseDate(const QString& text, const QDate& today);

}  // namespace rivo::widgets
