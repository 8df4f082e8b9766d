#pragma once

#include <QString>

namespace rivo::archive {

// The disks of the floppy backup. There are no floppy drives: a drive text names a folder,
// either a drive letter standing for a mounted removable medium or a folder typed as is.
// The program uses mounted media; tests script their own.
class RemovableMedia {
public:
    virtual ~RemovableMedia() = default;
    // The folder the drive text stands for; empty when it stands for none.
    virtual QString folder(const QString& drive) const = 0;
    // True when a disk is there and its root can be read.
    [[nodiscard]] virtual bool goodDrive(const QString& drive) = 0;
    // True when the disk can be written.
    [[nodiscard]] virtual bool writeTest(const QString& drive) = 0;
};

}  // namespace rivo::archive
