#include "maintenance/backup/nodisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/archive/mountedmedia.h"

// With no floppy drives, a drive letter stands for a mounted medium; without one the operator
// learns that a folder can be typed instead, and a typed folder that is not there is named.
TEST(NoDisk, a_letter_without_a_medium_offers_a_folder_and_a_missing_folder_is_named) {
    QTemporaryDir roots;
    rivo::archive::MountedMedia nothingMounted({roots.path()});
    const QString first =
        QStringLiteral("フロッピーディスクがセットされていません。確認してください。\n");

    const QString letter = rivo::maintenance::NoDiskText(nothingMounted, QStringLiteral("A:"));
    EXPECT_TRUE(letter.startsWith(first)) << letter.toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("ドライブ A: に当たるメディア")));
    EXPECT_TRUE(letter.contains(QStringLiteral("フォルダ（例: %1）を入力することもできます")
                                    .arg(QDir::home().filePath(QStringLiteral("バックアップ")))));

    const QString typed = roots.path() + QStringLiteral("/ない フォルダ");
    EXPECT_EQ(rivo::maintenance::NoDiskText(nothingMounted, typed),
              first + QStringLiteral("フォルダ %1 が見つからないか、開けません。").arg(typed));
}
