/*
 * Holds the naming and counting rules of a floppy backup set. What ControlText writes,
 * ParseControlText reads back, and the names PieceName makes are the ones IsSetFileName accepts.
 */
#include "maintenance/backup/backupset.h"

#include <QDir>
#include <QRegularExpression>

namespace rivo::maintenance {

namespace {
const QByteArray kControlPrefix = "RivoFddNum = ";
}

int DiskCount(qint64 archiveSize) {
    // Rounds up: 1,440,000 bytes give 1 disk, 1,440,001 give 2, and an empty archive is raised
    // from 0 to 1.
    return int(std::max<qint64>(1, (archiveSize + FddPieceSize - 1) / FddPieceSize));
}

QString PieceName(int disk) {
    return QStringLiteral("rivod") + QStringLiteral("%1").arg(disk, 3, 10, QLatin1Char('0'));
}

QByteArray ControlText(int disks) { return kControlPrefix + QByteArray::number(disks); }

std::optional<int> ParseControlText(const QByteArray& text) {
    if (!text.startsWith(kControlPrefix)) return std::nullopt;
    QByteArray digits;
    // Reading stops at the first non-digit, so "RivoFddNum = 12" followed by a line break gives
    // 12. No digits, or a number too large for int, fails in toInt below.
    for (const char c : text.mid(kControlPrefix.size())) {
        if (c < '0' || c > '9') break;
        digits.append(c);
    }
    bool ok = false;
    const int count = digits.toInt(&ok);
    if (!ok || count <= 0) return std::nullopt;
    return count;
}

bool IsSetFileName(const QString& name) {
    static const QRegularExpression piece(QStringLiteral("^rivod\\d{3,}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return name.compare(QString::fromUtf16(kSetControlName), Qt::CaseInsensitive) == 0 ||
           name.compare(QString::fromUtf16(kSetArchiveName), Qt::CaseInsensitive) == 0 ||
           piece.match(name).hasMatch();
}

QString FindInFolder(const QString& folder, const QString& name) {
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    for (const auto& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

}  // namespace rivo::maintenance
