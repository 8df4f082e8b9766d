#pragma once

#include <QString>
#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The product list of the product screen: the work table "w商品マスタ" that its grid edits,
// read from the product master narrowed to one class and in a chosen order, and written back.

// The orders of the order combo, and the clause each copies the list in ("品名" for any
// other text).
const QStringList& ProductOrders();
QString ProductOrderClause(const QString& order);

// Empties the list.
[[nodiscard]] bool Clear商品マスタ一覧(core::Context& ctx);
// Refills the list from the master: the products of `productClass` (every product when it is
// empty) in `order`. A failure leaves the list as it was.
[[nodiscard]] bool Read商品マスタ(core::Context& ctx, const QString& productClass,
                                  const QString& order);
// The count box's text: the named rows of the list, and with a class chosen " / " and the
// named products of the master ("12 / 80").
QString ProductCountText(core::Context& ctx, const QString& productClass);
// Appends an empty row, neither marked nor flagged.
[[nodiscard]] bool AddNewRec商品情報(core::Context& ctx);

enum class [[nodiscard]] ProductStepOutcome{Done, Nothing, Declined, Failed};

// Writes every named row of the list into the master in reading order, changing the product
// of the row's name or adding it; a row without a name is passed over. With `confirm` it asks
// first and reports after the commit. Failed: rolled back, with the shared message, or the
// list could not be read whole (told; nothing stored).
ProductStepOutcome Entry商品マスタ(core::Context& ctx, bool confirm);

// Deletes the products of the marked rows from the master after asking, then the marked rows
// from the list. Nothing: no row was marked. Failed: rolled back and the list kept, or the
// marks could not be read whole (told; nothing deleted).
ProductStepOutcome LineDelete商品マスタ(core::Context& ctx);

}  // namespace rivo::masters
