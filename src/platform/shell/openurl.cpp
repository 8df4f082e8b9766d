#include "platform/shell/openurl.h"

#include <QDesktopServices>
#include <QUrl>

namespace rivo::shell {

bool openUrl(const QString& address) {
    if (address.trimmed().isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromUserInput(address.trimmed()));
}

}  // namespace rivo::shell
