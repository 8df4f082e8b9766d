/*
 * Picks the reader by the file's content rather than its name, then gives it the watch.
 */
#include "platform/legacy/legacyopen.h"

#include <QFile>

#include "platform/legacy/mdbfile.h"
#include "platform/legacy/sqlitelegacyfile.h"

namespace rivo::legacy {

std::unique_ptr<LegacyFile> open(const QString& path, const ReadSetup& setup) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray head = file.read(32);
    file.close();
    std::unique_ptr<LegacyFile> opened;
    // Both .mdb formats name their engine at byte 4.
    const QByteArray engine = head.mid(4, 15);
    // The explicit length of 16 keeps the closing zero byte, which belongs to the signature. A
    // file too short for either test matches neither and gives null.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        opened = SqliteLegacyFile::open(path);
    else if (engine == "Standard Jet DB" || engine == "Standard ACE DB")
        opened = MdbFile::open(path, setup);
    if (opened) opened->setWatch(setup.watch);
    return opened;
}

}  // namespace rivo::legacy
