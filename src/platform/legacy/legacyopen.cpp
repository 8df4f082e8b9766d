#include "platform/legacy/legacyopen.h"

#include <QFile>

#include "platform/legacy/mdbfile.h"
#include "platform/legacy/sqlitelegacyfile.h"

namespace rivo::legacy {

std::unique_ptr<LegacyFile> open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray head = file.read(32);
    file.close();
    if (head.startsWith(QByteArray("SQLite format 3\0", 16))) return SqliteLegacyFile::open(path);
    // Both .mdb formats name their engine at byte 4.
    const QByteArray engine = head.mid(4, 15);
    if (engine == "Standard Jet DB" || engine == "Standard ACE DB") return MdbFile::open(path);
    return nullptr;
}

}  // namespace rivo::legacy
