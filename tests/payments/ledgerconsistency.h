#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::test {

// Every billing target's balances, recomputed from its first row by the row kinds' rules,
// equal the stored ones. The one check every payment scenario ends with.
void expectLedgerConsistent(core::Context& ctx);

}  // namespace rivo::test
