#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "support/buildfolder.h"

namespace {

// The program copied into a folder of its own, so its data folder and its single-instance
// socket are the test's alone.
struct Install {
    QTemporaryDir dir;
    QString program = dir.path() + QStringLiteral("/PrjRivo");
    QString dataDb = dir.path() + QStringLiteral("/data/RivoData2K.mdb");

    Install() {
        QFile::copy(rivo::test::programBuildFolder() + QStringLiteral("/PrjRivo"), program);
    }
    void start(QProcess& p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, {});
    }
};

}  // namespace

TEST(Startup, a_second_start_hands_over_to_the_running_program_and_opens_no_database) {
    Install install;
    ASSERT_TRUE(QFileInfo::exists(install.program));
    QProcess first;
    install.start(first);
    ASSERT_TRUE(first.waitForStarted());
    // The first start listens before it lays out and opens its data files; the data file's
    // journal shows it has opened them.
    const QString journal = install.dataDb + QStringLiteral("-wal");
    for (int i = 0; i < 1500 && !QFileInfo::exists(journal); ++i) QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(journal));

    // With the data folder gone, a start that opened its databases would lay it out again.
    QDir(install.dir.path() + QStringLiteral("/data")).removeRecursively();
    QProcess second;
    install.start(second);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(install.dataDb));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}
