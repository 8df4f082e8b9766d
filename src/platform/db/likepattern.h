#pragma once

#include <QString>

namespace rivo::db {

// LIKE patterns from text the operator typed: "%" and "_" in it match only themselves. Use
// with `LIKE ? ESCAPE '\'` and bind the pattern.
QString escapeLike(const QString& text);
QString likeContains(const QString& text);
QString likeStartsWith(const QString& text);

}  // namespace rivo::db
