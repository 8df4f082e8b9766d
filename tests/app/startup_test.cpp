#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "support/buildfolder.h"
#include "support/xdisplay.h"

// After Qt's headers: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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
    void start(QProcess& p, const QStringList& arguments = {},
               const std::function<void(QProcessEnvironment&)>& change = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("RIVO_DATA_FOLDER"), dataFolder);
        if (change) change(env);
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

// A program whose notice the operator answers: it runs on a private X server, where Return
// goes to the notice once it shows. The program's exit code, or -1 when it did not end.
int endsAfterItsNotice(QProcess& p, const rivo::test::XDisplay& x) {
    Display* display = XOpenDisplay(x.name().toLatin1().constData());
    if (!display) return -1;
    const KeyCode enter = XKeysymToKeycode(display, XK_Return);
    for (int i = 0; i < 200 && !p.waitForFinished(300); ++i) {
        XTestFakeKeyEvent(display, enter, True, CurrentTime);
        XTestFakeKeyEvent(display, enter, False, CurrentTime);
        XFlush(display);
    }
    XCloseDisplay(display);
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit
               ? p.exitCode()
               : -1;
}

// Starts the program on the X server's display, with the environment changed.
std::function<void(QProcessEnvironment&)> onDisplay(
    const rivo::test::XDisplay& x, const std::function<void(QProcessEnvironment&)>& change = {}) {
    return [&x, change](QProcessEnvironment& env) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.name());
        if (change) change(env);
    };
}

QString lockHolder(const QString& folder) {
    QFile lock(folder + QStringLiteral("/Rivo.lock"));
    return lock.open(QIODevice::ReadOnly) ? QString::fromUtf8(lock.readAll()) : QString();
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

// A second program on the same shop ends, however it reaches the shop: it brings the running
// one forward when it can, else says who holds the shop. The first runs on undisturbed.
TEST(Startup, a_second_program_on_the_same_shop_ends_by_any_path) {
    rivo::test::XDisplay x;
    if (!x.start(800, 600)) GTEST_SKIP() << x.failure().toStdString();
    QTemporaryDir elsewhere;
    const QString real = elsewhere.path() + QStringLiteral("/本物");
    const QString link = elsewhere.path() + QStringLiteral("/リンク");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, link));
    using Env = QProcessEnvironment;
    const struct {
        const char* what;
        QString firstFolder;  // empty: the install's own
        QString secondFolder;
        std::function<void(Env&)> second;
        int ended;  // 0: it brought the first forward; 1: it told who holds the shop
    } cases[] = {
        {"the same start", {}, {}, {}, 0},
        {"another temporary folder",
         {},
         {},
         [&](Env& env) { env.insert(QStringLiteral("TMPDIR"), elsewhere.path()); },
         1},
        // The account is the one the password database names, for the lock and the socket
        // alike: the same account is brought forward whatever USER says.
        {"USER naming another account",
         {},
         {},
         [](Env& env) { env.insert(QStringLiteral("USER"), "rivo-other"); },
         0},
        {"a folder not yet made, first through a link",
         link + QStringLiteral("/店"),
         real + QStringLiteral("/店"),
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Install install;
        if (!c.firstFolder.isEmpty()) install.dataFolder = c.firstFolder;
        QProcess first;
        install.start(first);
        ASSERT_TRUE(first.waitForStarted());
        ASSERT_TRUE(Install::opened(install.dataDb(install.dataFolder)));
        const QString holder = lockHolder(install.dataFolder);
        ASSERT_TRUE(holder.contains(QString::number(first.processId())));

        if (!c.secondFolder.isEmpty()) install.dataFolder = c.secondFolder;
        QProcess second;
        install.start(second, {}, onDisplay(x, c.second));
        const int ended = endsAfterItsNotice(second, x);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(first.state(), QProcess::Running);
        EXPECT_EQ(lockHolder(install.dataFolder), holder);
        stop(first);
    }
}

// A program runs the shop kept beside it, named with the option; a start without the option
// (as from the desktop menu) neither moves nor opens it, and makes no shop of its own.
TEST(Startup, a_start_never_moves_a_shop_another_program_runs) {
    rivo::test::XDisplay x;
    if (!x.start(800, 600)) GTEST_SKIP() << x.failure().toStdString();
    Install install;
    const QString besideProgram = install.dir.path() + QStringLiteral("/bin/data");
    QProcess first;
    install.start(first, {QStringLiteral("--data-folder"), besideProgram});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(Install::opened(install.dataDb(besideProgram)));

    const QString userData = install.dir.path() + QStringLiteral("/利用者");
    QProcess second;
    install.start(second, {}, onDisplay(x, [&](QProcessEnvironment& env) {
                      env.remove(QStringLiteral("RIVO_DATA_FOLDER"));
                      env.insert(QStringLiteral("XDG_DATA_HOME"), userData);
                  }));
    EXPECT_EQ(endsAfterItsNotice(second, x), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(install.dataDb(besideProgram)));
    EXPECT_FALSE(QFileInfo::exists(install.dataDb(userData + QStringLiteral("/Rivo"))));
    stop(first);
}
