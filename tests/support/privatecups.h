#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace rivo::test {

// A cupsd of the test program's own: its own folder, configuration and socket, and one queue
// whose device writes each job's document into a folder as "<job id>.pdf", with the job's name
// ("<job id>.title") and its copies and options ("<job id>.options") beside it. Nothing of the
// machine's own printing is used or changed. The program's CUPS calls go to it: CUPS_SERVER
// names its socket and the queue is the default. It is started once per test program and stops
// with it (also when the program is killed). The program's CUPS client settings (saved printer
// options, lpoptions) are a folder of its own from the program's start, never the machine's
// /etc/cups or ~/.cups.
class PrivateCups {
public:
    // Whether cupsd is installed here; tests skip, saying so, where it is not.
    static bool installed();
    // The running one, started on first use, its queue taking jobs and emptied of output.
    static PrivateCups& get();

    // Empty when it runs; otherwise why it did not start.
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QString queue() const { return QStringLiteral("rivo-test"); }

    // The queue as cupsaccept, cupsreject -r, cupsdisable, cupsenable and lpadmin -x leave it;
    // true when the command did it.
    [[nodiscard]] bool accept();
    [[nodiscard]] bool reject(const QString& reason);
    [[nodiscard]] bool pause();
    [[nodiscard]] bool resume();
    [[nodiscard]] bool remove();
    // Stops the cupsd, as a print system that is not running; the next get() starts it again.
    [[nodiscard]] bool stop();
    // Saves `options` ("name=value") for the instance `queue()/instance` as `lpoptions -p` does,
    // in the program's own client settings.
    [[nodiscard]] bool saveInstance(const QString& instance, const QStringList& options);

    // The documents the queue has written so far, in job order.
    [[nodiscard]] QStringList jobs() const;
    // Waits until the queue has written `count` documents (at most 20 seconds); then jobs().
    [[nodiscard]] QStringList waitForJobs(int count) const;
    // What the device was given with a document: the job's name, or its copies and options.
    [[nodiscard]] static QString titleOf(const QString& pdf);
    [[nodiscard]] static QString optionsOf(const QString& pdf);
    // The jobs the queue holds, not yet printed.
    [[nodiscard]] int heldJobs() const;

    ~PrivateCups();

private:
    PrivateCups();
    bool start();
    [[nodiscard]] bool running() const;
    bool addQueue();
    [[nodiscard]] bool run(const QString& program, const QStringList& arguments) const;
    // What the command wrote to its output; `ok` when it ran and succeeded.
    static QString runText(const QString& program, const QStringList& arguments,
                           bool* ok = nullptr);
    QString output() const { return m_dir.filePath(QStringLiteral("out")); }

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    QString m_error;
};

}  // namespace rivo::test

// In a test: `cups`, the running private cupsd; the test is skipped, saying why, only where
// cupsd is not installed, and fails where it is but does not start.
#define RIVO_PRIVATE_CUPS(cups)                                                            \
    if (!::rivo::test::PrivateCups::installed()) GTEST_SKIP() << "cupsd is not installed"; \
    ::rivo::test::PrivateCups& cups = ::rivo::test::PrivateCups::get();                    \
    ASSERT_TRUE(cups.error().isEmpty()) << cups.error().toStdString()
