#pragma once

#include <QString>

#include "platform/archive/archiveresult.h"

namespace rivo::archive {

// Writes a one-member LHA archive with a level-2 header: the file packed with -lh5-, or stored
// (-lh0-) when packing does not make it smaller. The input is streamed; the archive is written
// beside its final name and put in place only when complete, so an earlier archive of that
// name is replaced whole or not at all.
class LhaWriter {
public:
    // Packs `source` into `archivePath` under the member name `memberName`.
    static ArchiveResult create(const QString& source, const QString& memberName,
                                const QString& archivePath);
};

}  // namespace rivo::archive
