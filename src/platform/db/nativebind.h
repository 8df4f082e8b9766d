#pragma once

#include <QVariant>

struct sqlite3_stmt;

namespace rivo::db {

// Binds `v` at `index` (from 1) as Qt's driver binds a value of its kind, texts with their lone
// surrogates replaced; the statements run through SQLite's own interface bind through it.
// SQLite's result code.
int bindNative(sqlite3_stmt* stmt, int index, const QVariant& v);

}  // namespace rivo::db
