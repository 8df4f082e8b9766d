#pragma once

#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// What a product detail panel shows: one product of the master. Texts are the boxes' texts
// ("" when empty); an empty price box is nullopt. The product screen and the slip screens
// carry panels of this shape and store them the same way.
struct ProductDetail {
    QString 名称;
    QString 商品区分;
    QString 単位;
    std::optional<Money> 単価;
    QString ふりがな;
    bool 非課税 = false;
    bool クイック = false;
};

// Writes the panel into the product master, updating the product of that exact name or
// adding it; an empty price registers 0 and both flags are stored as yes or no, never Null.
// Nothing without a name (true). False when the write failed.
[[nodiscard]] bool Entry商品詳細(core::Context& ctx, const ProductDetail& detail);

// The entry screens' register button of the panel: after the operator confirms the name, writes
// the product and enters its unit and class into their code lists. False when there is no name,
// the operator declined, or the write failed (told; the panel keeps the product for another try).
[[nodiscard]] bool ConfirmEntry商品詳細(core::Context& ctx, const ProductDetail& detail);

// The product of that exact name as the master holds it (a Null price is no price, a Null
// flag is no); nullopt when there is none.
std::optional<ProductDetail> Read商品詳細(core::Context& ctx, const QString& name);

}  // namespace rivo::masters
