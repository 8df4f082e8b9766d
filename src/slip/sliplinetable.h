#pragma once

#include <QList>
#include <optional>

#include "slip/salesslip.h"

namespace rivo::db {
class Database;
}

namespace rivo::slip {

// The slip's lines as the grid's work table "w売伝明細" holds them, in 行番号 order.
// nullopt when the read ended in an error, whatever it read before.
[[nodiscard]] std::optional<QList<SlipLine>> ReadSlipLines(db::Database& workDb);

// Replaces the work table's rows with `lines`, in one step: a failure leaves the table as
// it was.
[[nodiscard]] bool WriteSlipLines(db::Database& workDb, const QList<SlipLine>& lines);

}  // namespace rivo::slip
