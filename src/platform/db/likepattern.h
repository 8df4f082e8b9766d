#pragma once

#include <QString>

namespace rivo::db {

// LIKE patterns from text the operator typed: "%" and "_" in it match only themselves. Use
// with `LIKE ? ESCAPE '\'` and bind the pattern.
QString escapeLike(const QString& text);
// Patterns over a text field of `fieldLength` characters: a longer text is cut to that many
// characters first. No stored value is longer, and SQLite refuses a pattern of more than
// 50,000 bytes outright, which would list nothing at all.
QString likeContains(const QString& text, int fieldLength);
QString likeStartsWith(const QString& text, int fieldLength);

}  // namespace rivo::db
