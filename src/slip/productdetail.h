#pragma once

#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SlipLine;

// What the product detail panel shows: one product of the master, or the current line's.
// Texts are the boxes' texts ("" when empty); an empty price box is nullopt.
struct ProductDetail {
    QString 名称;
    QString 商品区分;
    QString 単位;
    std::optional<Money> 単価;
    QString ふりがな;
    bool 非課税 = false;
    bool クイック = false;

    // The panel filled from a line; a Null cell gives an empty box.
    static ProductDetail fromLine(const SlipLine& line);
    // Writes the panel into a line: name, class, unit, price, both flags and reading. The
    // amount stays until the line's quantity or price is edited.
    void copyTo(SlipLine& line) const;
};

// Writes the panel into the product master, updating the product of that exact name or
// adding it; an empty price registers 0. Nothing without a name. False when the write failed.
bool Entry商品詳細(core::Context& ctx, const ProductDetail& detail);

}  // namespace rivo::slip
