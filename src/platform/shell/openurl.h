#pragma once

#include <QString>

namespace rivo::shell {

// Opens a web address in the default browser; an empty address does nothing (false).
bool openUrl(const QString& address);

}  // namespace rivo::shell
