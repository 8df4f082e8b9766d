#pragma once

#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::lookup {

// The remarks of the slip remark history, the most used first, for the remark picker.
QStringList RemarkHistory(core::Context& ctx);

}  // namespace rivo::lookup
