#pragma once

namespace rivo::db {
class Database;
}

namespace rivo::masters {

// The scratch tables of the product, customer and code table screens in the work database:
// the lists their grids are bound to and the lists of their drop-downs. Created when
// missing; their rows are refilled on every use, in the order they are added.
[[nodiscard]] bool EnsureMasterWorkTables(db::Database& workDb);

// The schema name under which a step reaches the other database file.
inline constexpr char16_t kDataSchema[] = u"masterdata";
inline constexpr char16_t kWorkSchema[] = u"masterwork";

}  // namespace rivo::masters
