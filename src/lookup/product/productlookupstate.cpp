/*
 * Keeps a single lookup record, built on first use; clearing resets choice and marks but leaves
 * the inputs, database and statement.
 */
#include "lookup/product/productlookupstate.h"

namespace rivo::lookup {

void ProductLookupState::clearChoice() {
    MarkCnt = 0;
    Codes = QStringLiteral("");
    商品名 = 商品区分 = 単位 = ふりがな = クイック = com::Variant();
    単価 = Money();
    非課税 = false;
}

ProductLookupState& productLookupState() {
    static ProductLookupState state;
    return state;
}

}  // namespace rivo::lookup
