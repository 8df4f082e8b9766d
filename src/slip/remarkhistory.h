#pragma once

#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// The remarks of the slip remark history, the most used first, for the remark picker.
QStringList SlipRemarkHistory(core::Context& ctx);

}  // namespace rivo::slip
