#pragma once

namespace rivo::payments {

// The columns of the payment list's grid, the fields of "w入金一覧" in their order.
namespace listcol {
enum Column { チェック, 日付, 表示日付, 名称, 金種, 入金額, 残高, 伝票番号, 伝票区分 };
}

}  // namespace rivo::payments
