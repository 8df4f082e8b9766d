#pragma once

#include <QString>
#include <QVariant>

namespace rivo::db {
class Database;
}

namespace rivo::core {

class Context;

// Registration of a value typed into a code list: the value goes into the first free slot
// (Null `sname`, by `code` order) of its kind in "コードマスタ", so the list offers it from
// then on. Rows are never added or removed, so a kind without slots gets nothing.

// On DataDb, gated by the kind's switch of the company settings. True only when the value
// was written; false when the switch is off, the value is already listed (exact match), the
// kind has no slots, no slot is free, or the write failed. Callers go on either way: a code
// that cannot be registered leaves its list as it was, and inside a step the step's guard
// learns of a failed write.
bool AutoEntryCode(Context& ctx, const QString& kind, const QString& value);

// The same on `db`, with the shorter set of switches the slip registration uses for a
// line's product class. A Null value registers nothing.
void AutoEntryCodeInDb(Context& ctx, db::Database& db, const QString& kind, const QVariant& value);

// Payment kinds ("入金金種") on `db`, always on: the payment slip checks its switch itself.
void AutoEntryPaymentKind(db::Database& db, const QString& value);

}  // namespace rivo::core
