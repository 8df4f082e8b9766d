#include "support/privatecups.h"

#include <cups/cups.h>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>

namespace rivo::test {

namespace {

// The programs of a CUPS installation; the administration commands live in sbin, which a
// user's PATH may lack.
QString tool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return found.isEmpty() ? QStandardPaths::findExecutable(name) : found;
}

// The folder of CUPS's own filters, backends and helper programs.
const QString kSystemServerBin = QStringLiteral("/usr/lib/cups");

// The queue's device: each job's document, name, copies and options into the folder the
// device names. Run by cupsd as the user who started it (its mode keeps it so under root).
const char kBackend[] = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct rivo "Unknown" "Rivo test queue"'; exit 0; }
dir=${DEVICE_URI#rivo:}
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/$1.part" || exit 1
printf '%s' "$3" > "$dir/$1.title"
printf 'copies=%s %s' "$4" "$5" > "$dir/$1.options"
mv "$dir/$1.part" "$dir/$1.pdf"
)";

bool writeFile(const QString& path, const QByteArray& text, QFile::Permissions mode) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush() &&
           file.setPermissions(mode);
}

std::unique_ptr<PrivateCups> s_cups;

// libcups reads its configuration folder and the user's home once per thread, at its first
// call, so the program's own are set before anything runs: no saved option of the machine's
// (/etc/cups/lpoptions, ~/.cups/lpoptions) reaches a test's job, and lpoptions run by a test
// writes here.
struct ClientSettings {
    QTemporaryDir dir{QStringLiteral("/tmp/rivo-cupsclient-XXXXXX")};
    ClientSettings() {
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("home/.cups"))) return;
        qputenv("CUPS_SERVERROOT", QFile::encodeName(dir.path()));
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    }
};
const ClientSettings s_clientSettings;

}  // namespace

bool PrivateCups::installed() { return !tool(QStringLiteral("cupsd")).isEmpty(); }

PrivateCups& PrivateCups::get() {
    if (!s_cups) {
        s_cups.reset(new PrivateCups);
        // Stopped before the application goes, as the last thing the program does.
        qAddPostRoutine([] { s_cups.reset(); });
    }
    PrivateCups& cups = *s_cups;
    // A test stopped it: it runs again, on the same folder and queue.
    if (cups.m_error.isEmpty() && !cups.running() && !cups.start() && cups.m_error.isEmpty())
        cups.m_error = QStringLiteral("cupsd did not start again");
    if (cups.m_error.isEmpty()) {
        QDir out(cups.output());
        for (const QString& f : out.entryList(QDir::Files)) out.remove(f);
        if (!cups.addQueue()) cups.m_error = QStringLiteral("the queue could not be set up");
    }
    return cups;
}

PrivateCups::PrivateCups() : m_dir(QStringLiteral("/tmp/rivo-cups-XXXXXX")) {
    if (!start() && m_error.isEmpty()) m_error = QStringLiteral("cupsd did not start");
}

PrivateCups::~PrivateCups() {
    if (!m_cupsd) return;
    m_cupsd->terminate();
    if (!m_cupsd->waitForFinished(5000)) {
        m_cupsd->kill();
        m_cupsd->waitForFinished(5000);
    }
}

bool PrivateCups::start() {
    if (!m_dir.isValid()) return false;
    const QDir root(m_dir.path());
    // cupsd under root runs some of its helpers as another user, who must reach the folder.
    QFile(root.path())
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "bin/backend", "out"})
        if (!root.mkpath(QString::fromLatin1(sub))) return false;
    // Its own folder of programs: CUPS's own, and the test queue's device instead of the
    // machine's backends.
    for (const char* sub : {"cgi-bin", "daemon", "filter", "monitor", "notifier", "driver"}) {
        const QString system = kSystemServerBin + u'/' + QString::fromLatin1(sub);
        if (QFile::exists(system)) QFile::link(system, root.filePath("bin/" + QString(sub)));
    }
    if (!writeFile(root.filePath("bin/backend/rivo"), kBackend,
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QString d = root.path();
    const QByteArray cupsd = QStringLiteral(
                                 "Listen %1/cups.sock\n"
                                 "LogLevel warn\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n"
                                 "</Location>\n"
                                 "<Policy default>\n  <Limit All>\n"
                                 "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                 .arg(d)
                                 .toUtf8();
    const QByteArray files = QStringLiteral(
                                 "ServerRoot %1/etc\n"
                                 "RequestRoot %1/spool\n"
                                 "TempDir %1/spool/tmp\n"
                                 "CacheDir %1/cache\n"
                                 "StateDir %1/state\n"
                                 "ServerBin %1/bin\n"
                                 "AccessLog %1/log/access_log\n"
                                 "ErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\n")
                                 .arg(d)
                                 .toUtf8();
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!writeFile(root.filePath("etc/cupsd.conf"), cupsd, rw) ||
        !writeFile(root.filePath("etc/cups-files.conf"), files, rw))
        return false;

    // Every CUPS call of this program, and of the commands it runs, goes to this cupsd; a
    // default printer named in the environment would win over the queue.
    qputenv("CUPS_SERVER", QFile::encodeName(root.filePath("cups.sock")));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // libcups keeps the server it found first (an earlier test's printer dialog asked): back to
    // the environment's.
    cupsSetServer(nullptr);

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Goes with the test program, whatever ends it.
    m_cupsd->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd->start(tool(QStringLiteral("cupsd")),
                   {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath("etc/cupsd.conf"),
                    QStringLiteral("-s"), root.filePath("etc/cups-files.conf")});
    if (!m_cupsd->waitForStarted(10000)) {
        m_error = QStringLiteral("cupsd could not be run: ") + m_cupsd->errorString();
        return false;
    }
    const QDeadlineTimer deadline(20000);
    while (!runText(tool(QStringLiteral("lpstat")), {QStringLiteral("-r")})
                .startsWith(QStringLiteral("scheduler is running"))) {
        if (m_cupsd->state() != QProcess::Running || deadline.hasExpired()) {
            m_error = QStringLiteral("cupsd did not answer; its log: ") + d +
                      QStringLiteral("/log/error_log");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool PrivateCups::addQueue() {
    return run(tool(QStringLiteral("lpadmin")),
               {QStringLiteral("-p"), queue(), QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("rivo:") + output(), QStringLiteral("-m"), QStringLiteral("raw")}) &&
           run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-d"), queue()}) &&
           run(tool(QStringLiteral("cupsenable")), {queue()}) &&
           run(tool(QStringLiteral("cupsaccept")), {queue()});
}

bool PrivateCups::running() const { return m_cupsd && m_cupsd->state() == QProcess::Running; }

bool PrivateCups::stop() {
    if (!running()) return false;
    m_cupsd->terminate();
    return m_cupsd->waitForFinished(10000);
}

bool PrivateCups::saveInstance(const QString& instance, const QStringList& options) {
    QStringList arguments{QStringLiteral("-p"), queue() + u'/' + instance};
    for (const QString& o : options) arguments << QStringLiteral("-o") << o;
    return run(tool(QStringLiteral("lpoptions")), arguments);
}

bool PrivateCups::accept() { return run(tool(QStringLiteral("cupsaccept")), {queue()}); }

bool PrivateCups::reject(const QString& reason) {
    return run(tool(QStringLiteral("cupsreject")), {QStringLiteral("-r"), reason, queue()});
}

bool PrivateCups::pause() { return run(tool(QStringLiteral("cupsdisable")), {queue()}); }

bool PrivateCups::resume() { return run(tool(QStringLiteral("cupsenable")), {queue()}); }

bool PrivateCups::remove() {
    return run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-x"), queue()});
}

QStringList PrivateCups::jobs() const {
    QStringList names = QDir(output()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
    });
    QStringList paths;
    for (const QString& n : names) paths << QDir(output()).filePath(n);
    return paths;
}

QStringList PrivateCups::waitForJobs(int count) const {
    const QDeadlineTimer deadline(20000);
    while (jobs().size() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return jobs();
}

QString PrivateCups::titleOf(const QString& pdf) {
    QFile file(pdf.chopped(4) + QStringLiteral(".title"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString PrivateCups::optionsOf(const QString& pdf) {
    QFile file(pdf.chopped(4) + QStringLiteral(".options"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int PrivateCups::heldJobs() const {
    const QString listed = runText(tool(QStringLiteral("lpstat")), {QStringLiteral("-o"), queue()});
    return int(listed.split(u'\n', Qt::SkipEmptyParts).size());
}

bool PrivateCups::run(const QString& program, const QStringList& arguments) const {
    bool ok = false;
    runText(program, arguments, &ok);
    return ok;
}

QString PrivateCups::runText(const QString& program, const QStringList& arguments, bool* ok) {
    if (ok) *ok = false;
    if (program.isEmpty()) return {};
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) return {};
    if (ok) *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace rivo::test
