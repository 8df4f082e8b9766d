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

// The program copied into a folder of its own, with a data folder of its own beside it, so
// its files and its single-instance socket are the test's alone.
struct Install {
    QTemporaryDir dir;
    QString program = dir.path() + QStringLiteral("/bin/PrjRivo");
    QString dataFolder = dir.path() + QStringLiteral("/店 データ");

    Install() {
        QDir().mkpath(dir.path() + QStringLiteral("/bin"));
        QFile::copy(rivo::test::programBuildFolder() + QStringLiteral("/PrjRivo"), program);
    }
    QString dataDb(const QString& folder) const {
        return folder + QStringLiteral("/RivoData2K.mdb");
    }
    void start(QProcess& p, const QStringList& arguments = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("RIVO_DATA_FOLDER"), dataFolder);
        p.setProcessEnvironment(env);
        p.start(program, arguments);
    }
    // The journal shows the program has opened its data file.
    static bool opened(const QString& dataDb) {
        const QString journal = dataDb + QStringLiteral("-wal");
        for (int i = 0; i < 1500 && !QFileInfo::exists(journal); ++i) QThread::msleep(20);
        return QFileInfo::exists(journal);
    }
};

void stop(QProcess& p) {
    p.kill();
    p.waitForFinished();
}

}  // namespace

TEST(Startup, a_second_start_hands_over_to_the_running_program_and_opens_no_database) {
    Install install;
    ASSERT_TRUE(QFileInfo::exists(install.program));
    QProcess first;
    install.start(first);
    ASSERT_TRUE(first.waitForStarted());
    // The first start listens before it lays out and opens its data files.
    ASSERT_TRUE(Install::opened(install.dataDb(install.dataFolder)));

    // With the data folder gone, a start that opened its databases would lay it out again.
    QDir(install.dataFolder).removeRecursively();
    QProcess second;
    install.start(second);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(install.dataDb(install.dataFolder)));
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}

// The option names the shop's folder over the environment's; nothing is made beside the
// program.
TEST(Startup, the_data_folder_option_wins_over_the_environment) {
    Install install;
    const QString chosen = install.dir.path() + QStringLiteral("/second disk");
    QProcess program;
    install.start(program, {QStringLiteral("--data-folder"), chosen});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_TRUE(Install::opened(install.dataDb(chosen)));
    stop(program);
    EXPECT_FALSE(QFileInfo::exists(install.dataFolder));
    EXPECT_EQ(QDir(install.dir.path() + QStringLiteral("/bin"))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("PrjRivo")});
}
