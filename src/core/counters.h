#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The running numbers kept in the settings row. Numbers travel as text, as the number boxes
// hold them.
enum class CounterOp {
    Get,  // proposes the last number used + 1 and reserves nothing
    Set,  // records `number` just used, only ever raising the stored one; gives ""
};

// kind must be "売伝番号"; any other kind gives "". Without a settings row every call gives "1".
QString SlipNoCounter(Context& ctx, const QString& kind, CounterOp op,
                      const QString& number = QString());
// Without a settings row every call gives "".
QString ReceiptNoCounter(Context& ctx, CounterOp op, const QString& number = QString());

}  // namespace rivo::core
