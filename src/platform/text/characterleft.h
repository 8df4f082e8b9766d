#pragma once

#include <QString>

namespace rivo::text {

// The first `count` characters of the text, a surrogate pair counted as one character and
// never split: the cut for limits that count characters, as the text fields of the files do.
QString characterLeft(const QString& text, int count);

}  // namespace rivo::text
