#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace rivo::db {

// Binds `v` at `index` (from 1) as Qt's driver binds a value of its kind, texts with their lone
// surrogates replaced; the statements run through SQLite's own interface bind through it.
// SQLite's result code.
int bindNative(sqlite3_stmt* stmt, int index, const QVariant& v);

// The UTF-8 that bindNative stores for a text (lone surrogates replaced): a null array for a
// null text (bound as Null), an empty non-null one for an empty text. Made once, it can be
// bound many times without another conversion.
QByteArray boundUtf8(const QString& text);

}  // namespace rivo::db
