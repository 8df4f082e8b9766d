#pragma once

#include <QStringList>

#include "platform/archive/removablemedia.h"

namespace rivo::archive {

// Removable media as mounted on this machine: "A:".."G:" stand for the first to seventh
// mount point found under the mount roots (/media/<user> and /run/media/<user>, in name
// order); any other drive text is taken as a folder. A drive is good when its folder can be
// listed, and writable when a scratch file can be made and removed in it.
class MountedMedia : public RemovableMedia {
public:
    MountedMedia();
    explicit MountedMedia(QStringList mountRoots);

    QString folder(const QString& drive) const override;
    [[nodiscard]] bool goodDrive(const QString& drive) override;
    [[nodiscard]] bool writeTest(const QString& drive) override;

private:
    QStringList mountPoints() const;

    QStringList m_roots;
};

}  // namespace rivo::archive
