#pragma once

#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
struct CompanySettings;
struct SeekProductRecord;
}  // namespace rivo::core

namespace rivo::lookup {
struct ProductChoice;
}

namespace rivo::slip {

struct SlipLine;

// Positions of the line grid's columns, the fields of "w売伝明細" in their order.
enum class LineColumn {
    行番号 = 0,
    商品名,
    商品区分,
    単位,
    数量,
    単価,
    金額,
    非課税,
    ふりがな,
    クイック
};

// Whether a column takes numbers only (数量, 単価, 金額).
[[nodiscard]] bool isNumberColumn(int column);
// The number a cell value holds (thousands separators and decimals allowed); nullopt for
// anything else, the empty value included, which a number cell refuses.
std::optional<Money> cellNumber(const QVariant& value);

// The refusal of a value of the quantity or unit-price cell with decimals the decimal setting
// does not give that column (小数使用); the cell keeps its previous value, so quantity × price
// is the amount on screen, in the ledger and on paper. nullopt when the value may stay.
std::optional<QString> DecimalsRefused(const core::CompanySettings& settings, LineColumn column,
                                       Money value);

// What the screen says beside a number cell of `column` whose typed text it did not take, or
// that refused it for its limit: the range the cell holds. `overflow`: the cell's own value
// was within it, but its product with the other one is beyond the amount's.
QString CellRefusedNotice(LineColumn column, bool overflow = false);

// Quantity × unit price rounded to whole yen by the line-rounding setting. nullopt when
// either is missing or when the exact product lies beyond the amount limit.
std::optional<Money> lineAmount(const core::CompanySettings& settings, const SlipLine& line);

// The rules that run after a cell of `column` has taken its value (already in `line`): the
// limits, the amount of quantity × price, the zero display and, for the product name, the
// look-up that fills the line. True when the cell was refused for its limit (it has been
// emptied) and the cursor goes back to it. A product in the amount beyond the limit empties
// the amount and keeps the cursor on the quantity or price that caused it.
[[nodiscard]] bool ApplyCellRules(core::Context& ctx, SlipLine& line, LineColumn column);

// The line of a typed or picked product name: class, unit, price (empty for 0), exempt flag,
// reading and quick flag from the look-up. The name, quantity and amount stay.
void FillLineFromSeek(SlipLine& line, const core::SeekProductRecord& seek);

// The line of a product chosen in the lookup, whatever it held: name, class, unit, price,
// exempt flag, reading and quick flag; a line with a quantity gets its amount again.
void FillLineFromChoice(const core::CompanySettings& settings, SlipLine& line,
                        const lookup::ProductChoice& choice);

}  // namespace rivo::slip
