#pragma once

namespace rivo::maintenance {

// The columns of the opening-balance grid, the fields of "w売上期首" in their order.
namespace col {
enum Column { チェック, 請求先名, グループ名, 残高 };
}

}  // namespace rivo::maintenance
