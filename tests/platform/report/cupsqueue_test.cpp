// Prints through a CUPS queue of the test's own (a private cupsd): what the queue is given when it
// takes jobs, and how a queue that does not take them ends the print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

#include "platform/report/qtprinttarget.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"

namespace rivo::report {
namespace {

Document halfA4Pages(int pages, int copies) {
    Document doc;
    doc.setup.paper = PaperKind::Custom;
    doc.setup.customSize = QSizeF(11906, 8419);  // 210 x 148.5 mm
    doc.setup.copies = copies;
    doc.title = QStringLiteral("請求書 B-640");
    for (int p = 0; p < pages; ++p) doc.addPage();
    return doc;
}

// The queue gets one job of every page on the form's own paper, under the form's name, with the
// copies the form asks for; every page counts as printed once the job is taken.
TEST(CupsQueue, a_queue_that_takes_jobs_gets_the_pages_paper_name_and_copies) {
    RIVO_PRIVATE_CUPS(cups);
    QtPrintTarget target;
    QList<int> printed;
    test::answerPrinterDialog(QString());  // the queue, as the dialog offers it
    ASSERT_EQ(target.print(halfA4Pages(2, 2), true, [&](int p) { printed << p; }),
              PrintOutcome::Printed);
    EXPECT_EQ(printed, (QList<int>{0, 1}));
    const QStringList jobs = cups.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(test::pdfPageSizeAndTitle(jobs[0]).first, QStringLiteral("595 x 421"));
    EXPECT_EQ(test::pdfPageCount(jobs[0]), 2);
    EXPECT_EQ(test::PrivateCups::titleOf(jobs[0]), QStringLiteral("請求書 B-640"));
    EXPECT_TRUE(test::PrivateCups::optionsOf(jobs[0]).startsWith(QStringLiteral("copies=2 ")))
        << test::PrivateCups::optionsOf(jobs[0]).toStdString();
}

// A queue that rejects jobs, and one deleted while the printer dialog was open: the print fails
// naming the queue and CUPS's reason, nothing reaches the queue and no page counts as printed.
TEST(CupsQueue, a_queue_that_refuses_or_is_gone_fails_the_print_with_its_reason) {
    RIVO_PRIVATE_CUPS(cups);
    const struct {
        const char* name;
        std::function<bool(test::PrivateCups&)> beforeDialog;
        std::function<bool(test::PrivateCups&)> inDialog;
        const char* reason;
        PrintRefusal refusal;
    } cases[] = {
        {"rejecting", [](auto& c) { return c.reject(QStringLiteral("用紙切れのため停止中")); },
         [](auto&) { return true; }, "用紙切れのため停止中", PrintRefusal::NotAccepting},
        {"deleted in the dialog", [](auto&) { return true; }, [](auto& c) { return c.remove(); },
         "does not exist", PrintRefusal::NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PrivateCups& queue = test::PrivateCups::get();
        ASSERT_TRUE(c.beforeDialog(queue));
        bool changed = false;
        QTimer::singleShot(0, [&] {
            changed = c.inDialog(queue);
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        QtPrintTarget target;
        QList<int> printed;
        EXPECT_EQ(target.print(halfA4Pages(1, 1), true, [&](int p) { printed << p; }),
                  PrintOutcome::Failed);
        EXPECT_TRUE(changed);
        const PrintFailure failure = target.lastFailure();
        EXPECT_EQ(failure.kind, PrintFailure::Kind::QueueRefused);
        EXPECT_EQ(failure.queue, queue.queue());
        EXPECT_TRUE(failure.reason.contains(QString::fromUtf8(c.reason)))
            << failure.reason.toStdString();
        EXPECT_EQ(failure.refusal, c.refusal);
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_TRUE(queue.jobs().isEmpty());
        EXPECT_EQ(queue.heldJobs(), 0);

        // The refusing queue is not kept: the next print asks for a printer even unprompted.
        test::PrivateCups& again = test::PrivateCups::get();
        bool asked = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->accept();
            }
        });
        EXPECT_EQ(target.print(halfA4Pages(1, 1), false, {}), PrintOutcome::Printed);
        EXPECT_TRUE(asked);
        EXPECT_EQ(again.waitForJobs(1).size(), 1);
    }
}

// A paused queue takes the job and holds it, which is right: the print counts, and the document
// comes out once the queue goes on.
TEST(CupsQueue, a_paused_queue_holds_the_job_and_the_print_counts) {
    RIVO_PRIVATE_CUPS(cups);
    ASSERT_TRUE(cups.pause());
    QtPrintTarget target;
    test::answerPrinterDialog(QString());
    ASSERT_EQ(target.print(halfA4Pages(1, 1), true, {}), PrintOutcome::Printed);
    EXPECT_EQ(cups.heldJobs(), 1);
    EXPECT_TRUE(cups.jobs().isEmpty());
    ASSERT_TRUE(cups.resume());
    EXPECT_EQ(cups.waitForJobs(1).size(), 1);
}

// The printer dialog's copies and collation reach every job of the run, not only the first (the
// test queue offers no two-sided printing; sides are seen through an instance below). A run's
// own copies (a list screen's 印刷部数) are what the dialog offers, and what it chose replaces
// them. A later print asking for other copies without a dialog is another run's and gets its
// own.
TEST(CupsQueue, every_job_of_a_run_gets_the_copies_and_collation_the_dialog_chose) {
    RIVO_PRIVATE_CUPS(cups);
    const struct {
        const char* name;
        int runCopies;
        int typed;
        int expected;
    } cases[] = {
        {"typed in the dialog", 1, 2, 2},
        {"the run's own, as offered", 3, 0, 3},
        {"the run's own, changed in the dialog", 3, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PrivateCups& queue = test::PrivateCups::get();
        QtPrintTarget target;
        int offered = 0;
        test::answerPrinterDialog(test::PrinterDialogAnswer{
            .copies = c.typed, .collate = true, .offeredCopies = &offered});
        ASSERT_EQ(target.print(halfA4Pages(1, c.runCopies), true, {}), PrintOutcome::Printed);
        EXPECT_EQ(offered, c.runCopies);
        for (int job = 2; job <= 3; ++job)
            ASSERT_EQ(target.print(halfA4Pages(2, c.runCopies), false, {}), PrintOutcome::Printed);
        ASSERT_EQ(target.print(halfA4Pages(1, 4), false, {}), PrintOutcome::Printed);
        const QStringList jobs = queue.waitForJobs(4);
        ASSERT_EQ(jobs.size(), 4);
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j + 1);
            const QString options = test::PrivateCups::optionsOf(jobs[j]);
            EXPECT_TRUE(
                options.startsWith(QStringLiteral("copies=%1 ").arg(j < 3 ? c.expected : 4)))
                << options.toStdString();
            EXPECT_TRUE(options.contains(QStringLiteral(" Collate "))) << options.toStdString();
        }
    }
}

// A printer instance's saved options (lpoptions -p queue/instance, in the test program's own
// client settings) reach every job printed to it, as `lp -d queue/instance` would send them;
// what the operator changes in the dialog goes on top.
TEST(CupsQueue, an_instance_gets_its_saved_options_with_the_dialogs_choices_on_top) {
    RIVO_PRIVATE_CUPS(cups);
    ASSERT_TRUE(qEnvironmentVariable("CUPS_SERVERROOT").startsWith(u"/tmp/rivo-cupsclient-"));
    ASSERT_TRUE(cups.saveInstance(QStringLiteral("ryomen"),
                                  {"sides=two-sided-long-edge", "number-up=2", "copies=2"}));
    const QString instance = cups.queue() + QStringLiteral("/ryomen");
    const struct {
        const char* name;
        int typed;
        int expected;
    } cases[] = {{"as saved", 0, 2}, {"copies typed in the dialog", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PrivateCups& queue = test::PrivateCups::get();
        QtPrintTarget target;
        test::answerPrinterDialog(
            test::PrinterDialogAnswer{.printer = instance, .copies = c.typed});
        ASSERT_EQ(target.print(halfA4Pages(1, 1), true, {}), PrintOutcome::Printed);
        ASSERT_EQ(target.print(halfA4Pages(1, 1), false, {}), PrintOutcome::Printed);
        const QStringList jobs = queue.waitForJobs(2);
        ASSERT_EQ(jobs.size(), 2);
        for (const QString& job : jobs) {
            const QString options = test::PrivateCups::optionsOf(job);
            EXPECT_TRUE(options.startsWith(QStringLiteral("copies=%1 ").arg(c.expected)))
                << options.toStdString();
            EXPECT_TRUE(options.contains(QStringLiteral("number-up=2"))) << options.toStdString();
            EXPECT_TRUE(options.contains(QStringLiteral("sides=two-sided-long-edge")))
                << options.toStdString();
        }
    }
}

// With the print system stopped the kept printer cannot be reached: the print fails as a print
// system that is not running, naming the printer, and no page counts as printed. Running again,
// the next print asks for a printer and reaches the queue.
TEST(CupsQueue, a_print_system_that_is_not_running_fails_the_print_as_such) {
    RIVO_PRIVATE_CUPS(cups);
    QtPrintTarget target;
    test::answerPrinterDialog(QString());
    ASSERT_EQ(target.print(halfA4Pages(1, 1), true, {}), PrintOutcome::Printed);
    ASSERT_EQ(cups.waitForJobs(1).size(), 1);
    ASSERT_TRUE(cups.stop());
    QList<int> printed;
    EXPECT_EQ(target.print(halfA4Pages(1, 1), false, [&](int p) { printed << p; }),
              PrintOutcome::Failed);
    const PrintFailure failure = target.lastFailure();
    EXPECT_EQ(failure.kind, PrintFailure::Kind::QueueRefused);
    EXPECT_EQ(failure.refusal, PrintRefusal::NoPrintSystem) << failure.reason.toStdString();
    EXPECT_EQ(failure.queue, cups.queue());
    EXPECT_TRUE(printed.isEmpty());

    test::PrivateCups& again = test::PrivateCups::get();
    ASSERT_TRUE(again.error().isEmpty()) << again.error().toStdString();
    test::answerPrinterDialog(QString());
    EXPECT_EQ(target.print(halfA4Pages(1, 1), false, {}), PrintOutcome::Printed);
    EXPECT_EQ(again.waitForJobs(1).size(), 1);
}

}  // namespace
}  // namespace rivo::report
