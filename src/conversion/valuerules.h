#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/fieldtype.h"

namespace rivo::conversion {

// The rules a taken-over value obeys that both ways of taking a table over apply: the SQL that
// takes a value as it is, and the C++ that converts every other one. Each rule is written
// once here, as a table by target kind, and both ways are made from it, so they cannot drift.
//
// Texts: an old text loses the control characters its field kind does not hold (NUL above
// all, which SQLite's text functions stop at and our texts never hold), then is judged by
// its length in characters (a surrogate pair counts once, as SQLite's length() counts).

// Removes from a text the control characters its target kind does not hold; true when any
// went. Other values stay as they are.
bool dropControlCharacters(QVariant& value, const std::optional<db::FieldType>& kind);

// SQL true when the text `x` (SQL known to give a text) holds no control character that its
// kind drops, and, when `length` > 0, at most `length` characters: SQL may take it as it is.
// It calls takeover_text_kept, which SqlConversion::install registers.
QString sqlTextKeptAsItIs(const QString& x, const std::optional<db::FieldType>& kind, int length);
// What takeover_text_kept(text, rule, length) gives, on the text's UTF-8 bytes (NULs
// included); `rule` as sqlTextKeptAsItIs passes it.
bool utf8KeptAsItIs(const char* bytes, qsizetype size, int rule, int length);

// A value a row cannot be placed without is missing when it is Null, or a text that holds
// nothing but blanks (half- and full-width) once its control characters are gone.
bool isMissingValue(const QVariant& oldValue);
// The same in SQL over an old field `x`: 1 when missing, 0 when not, and a call of
// takeover_fallback() where SQL does not judge it as isMissingValue would (a text with control
// characters, a blob).
QString sqlIsMissingValue(const QString& x);

}  // namespace rivo::conversion
