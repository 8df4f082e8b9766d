#pragma once

namespace rivo::db {

class Database;

// Defines on the connection the SQL functions that read stored values the way the program's
// own types read them, so set-based statements compute what a row-by-row step would:
//   rivo_money_raw(value)          the stored amount as Money reads it, in ten-thousandths of a
//                                  yen (an exact integer to add and negate in SQL); Null when
//                                  Null or unreadable
//   rivo_money(raw)                ten-thousandths back to the value a money column is given
//                                  (Money::toVariant); Null for Null
//   rivo_date_text(moment, format) the date of a stored date or moment as text::formatDate
//                                  writes it; Null when it is no date
// False when one cannot be defined.
[[nodiscard]] bool DefineValueFunctions(Database& db);

}  // namespace rivo::db
