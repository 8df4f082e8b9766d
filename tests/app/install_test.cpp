// `cmake --install` into a scratch prefix gives a desktop program: an entry the desktop's menu
// accepts, naming a program that starts from it and keeps its data in the user's data folder.
#include <gtest/gtest.h>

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

}  // namespace

TEST(Install, the_desktop_entry_validates_and_starts_the_installed_program) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + QStringLiteral("/販売 prefix");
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

    const QString program = entryValue(entry, QStringLiteral("Exec")).remove(u'"');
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
