#pragma once

namespace rivo::masters {

// Columns of the product screen's grid Grid商品マスタ, left to right.
enum SyohinColumn { チェック, 名称, 商品区分, 単位, 単価, ふりがな, 非課税, クイック };

}  // namespace rivo::masters
