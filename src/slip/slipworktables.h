#pragma once

namespace rivo::db {
class Database;
}

namespace rivo::slip {

// The scratch tables of the sales-slip screen in the work database: the lines bound to the
// grid, the scratch copy used to renumber them, and the three drop-down lists. Created when
// missing; their rows are refilled on every use.
[[nodiscard]] bool EnsureSlipWorkTables(db::Database& workDb);

// Empties the lines and adds the 100 blank lines numbered 1 to 100 (not tax-exempt), in one
// step: a failure leaves the lines as they were.
[[nodiscard]] bool ClearSlipLines(db::Database& workDb);

// Empties the product drop-down list `w売伝商品`; masters::Read商品名 fills it again.
[[nodiscard]] bool ClearSlipProductList(db::Database& workDb);

inline constexpr int kSlipLineRows = 100;

}  // namespace rivo::slip
