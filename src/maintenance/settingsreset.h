#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Puts the settings row back to its initial state: the row is replaced by the fixed reset
// row, every other field empty (the schema version too, so the next start upgrades it again),
// but the stored tax rates, tax switch date and both number counters are kept, so a reset
// never changes the tax of later slips or lets new slips replace stored ones. Stops at the
// first statement that fails; the caller holds the transaction.
[[nodiscard]] bool Delete自社情報(core::Context& ctx);

}  // namespace rivo::maintenance
