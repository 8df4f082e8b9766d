#pragma once

#include "masters/productdetail.h"

namespace rivo::slip {

struct SlipLine;

// The product detail panel filled from a line; a Null cell gives an empty box.
masters::ProductDetail ProductDetailOfLine(const SlipLine& line);

// Writes the panel into a line: name, class, unit, price, both flags and reading. The amount
// stays until the line's quantity or price is edited.
void CopyProductDetail(const masters::ProductDetail& detail, SlipLine& line);

}  // namespace rivo::slip
