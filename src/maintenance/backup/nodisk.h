#pragma once

#include <QString>

namespace rivo::archive {
class RemovableMedia;
}

namespace rivo::maintenance {

// The check when the disk of `drive` is not there: the prompt's own words, then what was
// looked for. A drive letter with no medium mounted for it says that a folder can be typed
// in the drive box instead (there are no floppy drives); a typed folder is named.
QString NoDiskText(const archive::RemovableMedia& media, const QString& drive);

}  // namespace rivo::maintenance
