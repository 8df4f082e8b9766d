#pragma once

#include <QString>
#include <QVariantHash>
#include <optional>

#include "platform/db/recordset.h"

namespace rivo::core {
class Context;
}

namespace rivo::printsettings {

// The stored settings row of a paper form (column → value, invalid for Null); nullopt when
// the code has no row or the table cannot be read.
std::optional<QVariantHash> ReadPrintFormRow(core::Context& ctx, const QString& code);

// Edits the code's row, or adds it, with exactly these columns (a column the table lacks is
// passed over); the other columns keep what they hold. False, with nothing changed, when the
// row could not be written.
[[nodiscard]] bool WritePrintFormRow(core::Context& ctx, const QString& code,
                                     const db::FieldValues& values);

}  // namespace rivo::printsettings
