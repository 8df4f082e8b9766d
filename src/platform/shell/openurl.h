#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace rivo::shell {

// The web page an address names: http or https with a host ("www.example.jp" reads as
// http). Anything else (empty, a local path, another scheme) names none.
std::optional<QUrl> webAddress(const QString& address);

// Opens a web address in the default browser; an address that names no web page does
// nothing (false).
bool openUrl(const QString& address);

}  // namespace rivo::shell
