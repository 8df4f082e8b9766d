#pragma once

#include <QString>

#include "platform/types/money.h"

namespace rivo::lookup {

// A product chosen in the product lookup; an empty name means nothing was chosen.
struct ProductChoice {
    QString 商品名;
    QString 商品区分;
    QString 単位;
    Money 単価;
    bool 非課税 = false;
    QString ふりがな;
    bool クイック = false;
};

}  // namespace rivo::lookup
