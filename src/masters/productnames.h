#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::db {
class Database;
}

namespace rivo::masters {

// Creates the product drop-down table "w売伝商品" of the slip screens when missing.
[[nodiscard]] bool EnsureProductNameTable(db::Database& work);

// Refills the product drop-down table "w売伝商品" (created when missing) from the product master in
// reading order (a product without reading first): every product, or the quick ones for kind
// "クイック". The exempt flag comes along, so a product picked from the list is taxed as its master
// says. A failure leaves the list as it was.
[[nodiscard]] bool Read商品名(core::Context& ctx, const QString& kind);

// Looks up ctx.handover.SeekProduct.名称 in the product master (exact match) and fills the
// other fields of the record; an unknown name, or a Null field, gives the empty value, so no
// field keeps what an earlier look-up found.
void Seek商品with商品名(core::Context& ctx);

}  // namespace rivo::masters
