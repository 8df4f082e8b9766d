#pragma once

#include <QString>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// A product chosen in the product lookup; an empty name means nothing was chosen.
struct ProductChoice {
    QString 商品名;
    QString 商品区分;
    QString 単位;
    Money 単価;
    bool 非課税 = false;
    QString ふりがな;
    bool クイック = false;
};

// The product lookup the slip screen waits in for one product: the lookup library's dialog
// in the program, a scripted chooser in tests.
class ProductLookup {
public:
    virtual ~ProductLookup() = default;
    // Nothing chosen also when the lookup cannot be created.
    virtual ProductChoice lookupProduct(core::Context& ctx) = 0;
};

}  // namespace rivo::slip
