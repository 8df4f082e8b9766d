/*
 * Checks how drive letters are mapped onto directories below the media roots, using made-up roots
 * in a temporary directory, and how ordinary folder paths pass through.
 */
#include "platform/archive/mountedmedia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using rivo::archive::MountedMedia;

TEST(MountedMedia, drive_letters_stand_for_the_mount_points_in_order_and_folders_for_themselves) {
    QTemporaryDir roots;
    const QString media = roots.filePath(QStringLiteral("media/user"));
    const QString run = roots.filePath(QStringLiteral("run/media/user"));
    // Letters follow the sorted names within a root, then the order of the roots: CARD is A:
    // though it is created after USB STICK, and DISK in the second root comes last as C:.
    const QStringList mounts = {media + QStringLiteral("/USB STICK"),
                                media + QStringLiteral("/CARD"), run + QStringLiteral("/DISK")};
    for (const QString& p : mounts) ASSERT_TRUE(QDir().mkpath(p));
    MountedMedia drives({media, run});

    EXPECT_EQ(drives.folder(QStringLiteral("A:")), media + QStringLiteral("/CARD"));
    EXPECT_EQ(drives.folder(QStringLiteral("b:")), media + QStringLiteral("/USB STICK"));
    EXPECT_EQ(drives.folder(QStringLiteral("C:")), run + QStringLiteral("/DISK"));
    EXPECT_EQ(drives.folder(QStringLiteral("D:")), QString());
    EXPECT_FALSE(drives.goodDrive(QStringLiteral("D:")));
    EXPECT_TRUE(drives.goodDrive(QStringLiteral("A:")));

    // A path that is no drive letter comes back unchanged even before it exists; only goodDrive
    // looks at the disk.
    const QString typed = roots.filePath(QStringLiteral("バックアップ 先"));
    EXPECT_EQ(drives.folder(typed), typed);
    EXPECT_FALSE(drives.goodDrive(typed));  // not there yet
    QDir().mkpath(typed);
    EXPECT_TRUE(drives.goodDrive(typed));
    EXPECT_TRUE(drives.writeTest(typed));
    EXPECT_TRUE(QDir(typed).isEmpty());  // the scratch file is gone again
}
