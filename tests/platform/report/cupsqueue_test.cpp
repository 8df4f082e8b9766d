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
    } cases[] = {
        {"rejecting", [](auto& c) { return c.reject(QStringLiteral("用紙切れのため停止中")); },
         [](auto&) { return true; }, "用紙切れのため停止中"},
        {"deleted in the dialog", [](auto&) { return true; }, [](auto& c) { return c.remove(); },
         "does not exist"},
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

}  // namespace
}  // namespace rivo::report
