#pragma once

namespace rivo::payments {

// The columns of the payment grid, the fields of "w入金伝票" in their order.
namespace col {
enum Column {
    行番号,
    チェック,
    グループ名,
    名称,
    金種,
    入金額,
    値引き,
    請求先名,
    請求先グループ名
};
}

}  // namespace rivo::payments
