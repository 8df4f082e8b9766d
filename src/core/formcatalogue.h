#pragma once

namespace rivo::db {
class Database;
}

namespace rivo::core {

// Puts this build's rows of the form catalogue (専用伝票, a shipped reference table of the
// work file that nothing else writes) back in place, in one step: a table of an older shape
// is first made anew as shipped, then every row is replaced by the shipped ones. False, with
// the file as it was, when a statement fails.
[[nodiscard]] bool RefreshFormCatalogue(db::Database& work);

}  // namespace rivo::core
