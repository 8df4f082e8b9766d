#pragma once

#include <QVariant>
#include <optional>

#include "platform/db/fieldtype.h"

namespace rivo::conversion {

// A value read from an old file turned into the kind of the field it goes to, as the field
// would hold it: a text as text, a whole number only when it is whole and in range, money
// exactly, a date as "yyyy-mm-dd hh:mm:ss" (or "yyyy-mm-dd" when `dateOnly`). nullopt when
// the value cannot be of that kind: SQLite would store a text in a number field as it is.
// Null stays Null (an invalid QVariant).
std::optional<QVariant> toTargetKind(const QVariant& value, std::optional<db::FieldType> type,
                                     bool dateOnly = false);

// Whether a field of this kind holds texts (a field of no known kind may).
bool isTextKind(const std::optional<db::FieldType>& type);

// Cuts a text longer than `length` characters (0: no limit) to it in whole characters; true
// when it was cut. Other values stay as they are.
bool cutText(QVariant& value, int length);

}  // namespace rivo::conversion
