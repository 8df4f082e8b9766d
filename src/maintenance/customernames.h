#pragma once

#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// The names of the customer combo of the deletions page: the name of every customer by
// reading, once per customer (a name in two groups is listed twice).
QStringList AddCmd顧客名(core::Context& ctx);

}  // namespace rivo::maintenance
