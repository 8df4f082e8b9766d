#pragma once

#include <QString>

namespace rivo::db {
class Database;
}

namespace rivo::core {

// Fills the postal dictionary's table from the shipped list: a gzip-compressed text of
// lines "code<TAB>prefecture<TAB>city<TAB>town" in UTF-8 (an empty town is stored as Null).
// Runs inside the caller's transaction. False when the file cannot be read, a line is
// malformed or a row cannot be stored.
[[nodiscard]] bool loadPostalRows(db::Database& dictionary, const QString& gzipFile);

}  // namespace rivo::core
