#pragma once

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}
namespace rivo::report {
class PrintTarget;
}

namespace rivo::slipprint {

// What a delivery-slip print needs besides the screen: the run's context, the print
// context every driver fills and every layout reads, and where the pages go.
struct SlipPrinting {
    core::Context& ctx;
    layouts::PrintContext& print;
    report::PrintTarget& target;
};

}  // namespace rivo::slipprint
