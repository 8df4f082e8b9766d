#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// Writes a new value of a code list (`コードマスタ`, kind `kcode`) into its first free slot,
// in slot order; a known value, a kind without rows or a full list writes nothing. The
// caller decides whether the kind's switch allows it. Returns false only when a statement
// failed.
bool enterCodeValue(core::Context& ctx, const QString& kind, const QString& value);

}  // namespace rivo::slip
