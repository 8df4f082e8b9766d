#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The running numbers kept in the settings row. "Get" proposes the last number used + 1 and
// reserves nothing; "Set" records a number just used and only ever raises the stored one.
// Numbers travel as text, as the number boxes hold them; any other kind or op gives "".

// kind must be "売伝番号". Without a settings row every call gives "1".
QString SlipNoCounter(Context& ctx, const QString& kind, const QString& op,
                      const QString& number = QString());
// Without a settings row every call gives "".
QString ReceiptNoCounter(Context& ctx, const QString& op, const QString& number = QString());

}  // namespace rivo::core
