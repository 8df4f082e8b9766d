// `cmake --install` into a scratch prefix gives a desktop program: an entry the desktop's menu
// accepts, naming a program that starts from it and keeps its data in the user's data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Tests may run as root, who may write any file: the mode bits tell.
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

QString run(const QString& program, const QStringList& arguments, int* exitCode) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(300000)) {
        *exitCode = -1;
        return QStringLiteral("did not finish");
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The value of `key` in the desktop entry's main group.
QString entryValue(const QString& entry, const QString& key) {
    QFile f(entry);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    return {};
}

// The program an Exec value names, read back as the desktop-entry format reads it: the value's
// own escapes, then the quoted argument's, then the doubled percent signs.
QString execProgram(QString value) {
    value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (!value.startsWith(u'"') || !value.endsWith(u'"')) return {};
    QString program;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == u'\\' && i + 2 < value.size())
            ++i;
        else if (value[i] == u'%' && i + 2 < value.size() && value[i + 1] == u'%')
            ++i;
        program += value[i];
    }
    return program;
}

}  // namespace

TEST(Install, the_desktop_entry_validates_and_starts_the_installed_program) {
    QTemporaryDir dir;
    // Blanks, a percent sign and a dollar sign in the path: the entry still names it.
    const QString prefix = dir.path() + QStringLiteral("/販売 pct%d$x");
    int rc = 0;
    const QString log = run(QStringLiteral(RIVO_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(RIVO_BUILD_DIR),
                             QStringLiteral("--prefix"), prefix},
                            &rc);
    ASSERT_EQ(rc, 0) << log.toStdString();

    const QString entry = prefix + QStringLiteral("/share/applications/rivo-hanbai.desktop");
    const QString complaints = run(QStringLiteral("desktop-file-validate"), {entry}, &rc);
    EXPECT_EQ(rc, 0) << complaints.toStdString();
    EXPECT_TRUE(complaints.trimmed().isEmpty()) << complaints.toStdString();
    EXPECT_TRUE(QFileInfo(entryValue(entry, QStringLiteral("Icon"))).isFile());

    const QString program = execProgram(entryValue(entry, QStringLiteral("Exec")));
    EXPECT_EQ(program, prefix + QStringLiteral("/bin/PrjRivo"));
    const QString folder = prefix + QStringLiteral("/lib/rivo/");
    for (const char* name : {"RivoData2K.mdb", "RivoWork2K.mdb", "yubin2000.mdb"}) {
        const QFileInfo shipped(folder + QStringLiteral("templates/") + QLatin1String(name));
        EXPECT_TRUE(shipped.isFile()) << name;
        EXPECT_FALSE(shipped.permissions() & kAnyWrite) << name;
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("d610k.jpg")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("data")));
    // The lookup libraries are found where they were installed, not in the build tree.
    QSettings registry(folder + QStringLiteral("RivoClasses.ini"), QSettings::IniFormat);
    int libraries = 0;
    for (const QString& key : registry.allKeys()) {
        if (!key.endsWith(QStringLiteral("/Library"))) continue;
        ++libraries;
        EXPECT_TRUE(registry.value(key).toString().startsWith(folder)) << key.toStdString();
    }
    EXPECT_EQ(libraries, 2);

    // Started as the menu starts it, on a user's data folder of the test's own.
    const QString home = dir.path() + QStringLiteral("/home data");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    env.remove(QStringLiteral("RIVO_DATA_FOLDER"));
    QProcess started;
    started.setProcessEnvironment(env);
    started.start(program, {});
    ASSERT_TRUE(started.waitForStarted());
    const QString data = home + QStringLiteral("/Rivo/");
    const QString journal = data + QStringLiteral("RivoData2K.mdb-wal");
    for (int i = 0; i < 1500 && !QFileInfo::exists(journal); ++i) QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(started.state(), QProcess::Running);
    started.kill();
    started.waitForFinished();
    // The shop's files are copies of the templates, its own to write.
    EXPECT_EQ(QFileInfo(data + QStringLiteral("yubin2000.mdb")).size(),
              QFileInfo(folder + QStringLiteral("templates/yubin2000.mdb")).size());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("RivoData2K.mdb")).permissions() &
                QFile::WriteOwner);
}

// Installed into a staging folder (DESTDIR), as a package is built: every file lies under it,
// and every file names the final prefix. A shop an earlier build kept in the build tree is
// named by the install, since the installed program never looks there.
TEST(Install, a_staged_install_names_the_final_prefix_and_a_shop_left_in_the_build_tree) {
    QTemporaryDir dir;
    const QString prefix =
        QStringLiteral("/rivo-staged-%1").arg(QCoreApplication::applicationPid());
    ASSERT_FALSE(QFileInfo::exists(prefix));
    const QString stage = dir.path() + QStringLiteral("/段階");
    const QString oldShop = QStringLiteral(RIVO_BUILD_DIR) + QStringLiteral("/bin/data");
    const bool madeOldShop = !QFileInfo::exists(oldShop);
    ASSERT_TRUE(QDir().mkpath(oldShop));
    QFile(oldShop + QStringLiteral("/RivoData2K.mdb.old")).open(QIODevice::WriteOnly);

    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), stage);
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(RIVO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(RIVO_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(300000));
    const QString log = QString::fromUtf8(install.readAll());
    QFile::remove(oldShop + QStringLiteral("/RivoData2K.mdb.old"));
    if (madeOldShop) QDir(oldShop).removeRecursively();
    ASSERT_EQ(install.exitCode(), 0) << log.toStdString();

    EXPECT_FALSE(QFileInfo::exists(prefix));
    const QString staged = stage + prefix;
    const QString folder = staged + QStringLiteral("/lib/rivo/");
    QSettings registry(folder + QStringLiteral("RivoClasses.ini"), QSettings::IniFormat);
    int libraries = 0;
    for (const QString& key : registry.allKeys()) {
        if (!key.endsWith(QStringLiteral("/Library"))) continue;
        ++libraries;
        EXPECT_TRUE(
            registry.value(key).toString().startsWith(prefix + QStringLiteral("/lib/rivo/")))
            << registry.value(key).toString().toStdString();
    }
    EXPECT_EQ(libraries, 2);
    EXPECT_TRUE(QFileInfo(staged + QStringLiteral("/bin/PrjRivo")).isSymLink());
    const QString entry = staged + QStringLiteral("/share/applications/rivo-hanbai.desktop");
    EXPECT_EQ(execProgram(entryValue(entry, QStringLiteral("Exec"))),
              prefix + QStringLiteral("/bin/PrjRivo"));
    EXPECT_TRUE(log.contains(QDir::cleanPath(oldShop))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("以前のデータ"))) << log.toStdString();
}

// An install as another user (sudo) leaves a record of what it installed that this user may
// not write; the next install as this user still works.
TEST(Install, a_record_left_by_another_users_install_does_not_stop_the_next) {
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes any file";
    QTemporaryDir dir;
    const QString manifest =
        QStringLiteral(RIVO_BUILD_DIR) + QStringLiteral("/install_manifest.txt");
    QFile(manifest).open(QIODevice::WriteOnly | QIODevice::Append);
    ASSERT_TRUE(QFile::setPermissions(manifest, QFile::ReadOwner | QFile::ReadOther));
    int rc = 0;
    const QString log = run(QStringLiteral(RIVO_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(RIVO_BUILD_DIR),
                             QStringLiteral("--prefix"), dir.path()},
                            &rc);
    EXPECT_EQ(rc, 0) << log.toStdString();
    EXPECT_TRUE(QFileInfo(manifest).isWritable());
}
