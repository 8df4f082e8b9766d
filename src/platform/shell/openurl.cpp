#include "platform/shell/openurl.h"

#include <QDesktopServices>

namespace rivo::shell {

std::optional<QUrl> webAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QUrl url = QUrl::fromUserInput(trimmed);
    // Only a page: the desktop would open a file or run a program for other addresses.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool openUrl(const QString& address) {
    const auto url = webAddress(address);
    return url && QDesktopServices::openUrl(*url);
}

}  // namespace rivo::shell
