#pragma once

#include <QList>
#include <optional>

#include "payments/paymentline.h"

namespace rivo::db {
class Database;
}

namespace rivo::payments {

// The lines of the payment slip in the work database ("w入金伝票"), in the order the grid
// shows them (the table's insertion order).

// Creates the slip's work tables when missing: the lines and the three drop-down lists.
[[nodiscard]] bool EnsurePaymentWorkTables(db::Database& workDb);
// nullopt when the read ended in an error, whatever it read before.
[[nodiscard]] std::optional<QList<PaymentLine>> ReadPaymentLines(db::Database& workDb);
// Replaces every line; one step, so a failure leaves the lines as they were.
[[nodiscard]] bool WritePaymentLines(db::Database& workDb, const QList<PaymentLine>& lines);
[[nodiscard]] bool ClearPaymentLines(db::Database& workDb);
// Appends an empty line (AddNewRec入金伝票).
[[nodiscard]] bool AddNewRec入金伝票(db::Database& workDb);

}  // namespace rivo::payments
