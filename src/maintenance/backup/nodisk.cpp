/*
 * Builds the text shown when no disk can be reached, worded by whether the drive entry leads to a
 * folder at all.
 */
#include "maintenance/backup/nodisk.h"

#include <QDir>

#include "platform/archive/removablemedia.h"

namespace rivo::maintenance {

QString NoDiskText(const archive::RemovableMedia& media, const QString& drive) {
    const QString text =
        QStringLiteral("フロッピーディスクがセットされていません。確認してください。\n");
    const QString folder = media.folder(drive);
    // A folder is known but did not open, so its path is named.
    if (!folder.isEmpty())
        return text + QStringLiteral("フォルダ %1 が見つからないか、開けません。")
                          .arg(QDir::toNativeSeparators(folder));
    // Both values go in through one arg call, so a "%2" typed as the drive is not itself replaced.
    return text + QStringLiteral(
                      "ドライブ %1 に当たるメディア（USB メモリなど）が見つかりません。"
                      "ドライブの欄には、フォルダ（例: %2）を入力することもできます。")
                      .arg(drive.trimmed(), QDir::toNativeSeparators(QDir::home().filePath(
                                                QStringLiteral("バックアップ"))));
}

}  // namespace rivo::maintenance
