#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// A product as a posted line gives it to the product master; a Null field is an empty cell.
struct PostedProduct {
    QString 名称;
    QVariant 単位;
    QVariant 商品区分;
    std::optional<Money> 単価;
    QVariant ふりがな;
    // Stored only on a product the lines add: an existing product keeps its own flags.
    bool 非課税 = false;
    bool クイック = false;
};

// What an empty cell of a line does to the product it names.
enum class EmptyCells {
    // The sales slip: the master takes the last line of a product as it stands.
    Clear,
    // The calendar: its rows give what the month used, so an empty cell (Null or the empty
    // text) keeps what the master holds and a later row only overrides what it gives.
    Keep,
};

// Brings 商品マスタ up to date from posted lines, in line order, when AutoEntryProduct is on:
// each product by its trimmed name, added when no row holds it, otherwise the first stored row
// of that name (by rowid) rewritten; a line without a name adds nothing. An added product takes
// the tax-exempt and quick flags of its last line. One read of the stored
// products, and a product whose row already holds the values is not written again. Stops at
// the first statement that fails and returns false, so the registration rolls back.
[[nodiscard]] bool StorePostedProducts(core::Context& ctx, const QList<PostedProduct>& lines,
                                       EmptyCells emptyCells);

}  // namespace rivo::masters
