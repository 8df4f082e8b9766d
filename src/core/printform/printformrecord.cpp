/*
 * Builds the fallback record that stands in for columns without a value.
 */
#include "core/printform/printformrecord.h"

namespace rivo::core {

PrintFormRecord PrintFormRecord::nullDefaults() {
    // Starts from the empty record, so whatever is not assigned below stays empty, 0 or off, such
    // as the bold flags and 領収書番号印刷.
    PrintFormRecord r;
    r.顧客名サイズ = 12;
    r.顧客情報サイズ = 11;
    r.自社名サイズ = 12;
    r.自社情報サイズ = 11;
    r.自社名位置 = QStringLiteral("上");
    r.自社情報印刷 = true;
    r.数量計印刷 = true;
    r.領収書自社名サイズ = 14;
    r.領収書自社情報サイズ = 11;
    r.領収書顧客名サイズ = 14;
    r.領収書金額サイズ = 20;
    r.金額印刷1 = r.金額印刷2 = r.金額印刷3 = true;
    r.単価印刷1 = r.単価印刷2 = r.単価印刷3 = true;
    r.電話番号印刷 = true;
    r.領収書番号区分 = QStringLiteral("売上伝票");
    return r;
}

}  // namespace rivo::core
