#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "layouts/calendar/rptカレンダ伝票.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptB630.h"
#include "layouts/invoices/rptB640.h"
#include "layouts/invoices/rptB650.h"
#include "layouts/invoices/rptQ610.h"
#include "layouts/invoices/rpt合計請求書B810.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "layouts/invoices/rpt請求明細620.h"
#include "layouts/invoices/rpt請求書.h"
#include "layouts/lists/rptTack2601.h"
#include "layouts/lists/rpt商品リスト.h"
#include "layouts/lists/rpt売上一覧.h"
#include "layouts/lists/rpt顧客LC610.h"
#include "layouts/lists/rpt顧客LC620.h"
#include "layouts/lists/rpt顧客一覧.h"
#include "layouts/lists/rpt顧客詳細.h"
#include "layouts/slips/rptD620.h"
#include "layouts/slips/rptD630.h"
#include "layouts/slips/rptD640.h"
#include "layouts/slips/rptD650.h"
#include "layouts/slips/rpt売上伝票.h"
#include "layouts/slips/rpt納品書A401.h"
#include "platform/report/qtprinttarget.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

using Factory =
    std::function<std::unique_ptr<report::Report>(core::Context&, layouts::PrintContext&)>;

template <class L>
Factory make() {
    return [](core::Context& ctx, layouts::PrintContext& print) {
        return std::make_unique<L>(ctx, print);
    };
}

// Every printed form, printed through the printer dialog to a file, comes out on its own
// paper (the half-A4 invoice too, which the dialog's list does not hold) and names its job
// after the form, each form by a name of its own.
TEST(FormPaper, every_form_keeps_its_paper_and_name_through_the_printer_dialog) {
    const struct {
        const char* form;
        Factory layout;
        QString size;
    } forms[] = {
        {"D610", make<layouts::rpt売上伝票>(), "595 x 842"},
        {"D620", make<layouts::rptD620>(), "595 x 842"},
        {"D630", make<layouts::rptD630>(), "595 x 842"},
        {"D640", make<layouts::rptD640>(), "595 x 842"},
        {"D650", make<layouts::rptD650>(), "595 x 842"},
        {"DA4", make<layouts::rpt納品書A401>(), "595 x 842"},
        {"B610", make<layouts::rpt請求明細610>(), "595 x 842"},
        {"B620", make<layouts::rpt請求明細620>(), "595 x 842"},
        {"B630", make<layouts::rptB630>(), "595 x 842"},
        {"B640", make<layouts::rptB640>(), "595 x 421"},
        {"B650", make<layouts::rptB650>(), "595 x 842"},
        {"BA4", make<layouts::rpt請求書>(), "595 x 842"},
        {"B710", make<layouts::rptカレンダ伝票>(), "595 x 842"},
        {"B810", make<layouts::rpt合計請求書B810>(), "595 x 842"},
        {"Q610", make<layouts::rptQ610>(), "595 x 842"},
        {"LC610", make<layouts::rpt顧客LC610>(), "595 x 842"},
        {"LC620", make<layouts::rpt顧客LC620>(), "595 x 842"},
        {"sales list", make<layouts::rpt売上一覧>(), "842 x 595"},
        {"customer list", make<layouts::rpt顧客一覧>(), "595 x 842"},
        {"customer details", make<layouts::rpt顧客詳細>(), "595 x 842"},
        {"product list", make<layouts::rpt商品リスト>(), "595 x 842"},
        {"labels", make<layouts::rptTack2601>(), "595 x 842"},
    };
    test::TestContext t;
    layouts::PrintContext print;
    QTemporaryDir dir;
    QSet<QString> names;
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        const std::unique_ptr<report::Report> layout = f.layout(t.ctx(), print);
        // The run sets the form's paper; one page of it is enough to print.
        report::Document job;
        job.setup = layout->layOut().setup;
        job.title = layout->title;
        job.addPage();
        EXPECT_FALSE(job.title.trimmed().isEmpty());
        EXPECT_FALSE(names.contains(job.title)) << job.title.toStdString();
        names.insert(job.title);

        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(f.form));
        report::QtPrintTarget target;
        test::answerPrinterDialog(pdf);
        ASSERT_EQ(target.print(job, true, {}), report::PrintOutcome::Printed);
        const auto [size, title] = test::pdfPageSizeAndTitle(pdf);
        EXPECT_EQ(size, f.size);
        EXPECT_EQ(title, job.title.trimmed());
    }
}

// Through a CUPS queue of the test's own: the half-A4 invoice reaches the queue on its own
// paper, not the queue's A4, and the queued job carries the form's name.
TEST(FormPaper, a_cups_queue_gets_the_forms_paper_and_name) {
    RIVO_PRIVATE_CUPS(cups);
    test::TestContext t;
    layouts::PrintContext print;
    layouts::rptB640 layout(t.ctx(), print);
    report::Document job;
    job.setup = layout.layOut().setup;
    job.title = layout.title;
    job.addPage();

    report::QtPrintTarget target;
    test::answerPrinterDialog(QString());  // the default queue, as the dialog offers it
    ASSERT_EQ(target.print(job, true, {}), report::PrintOutcome::Printed);
    const QStringList written = cups.waitForJobs(1);
    ASSERT_EQ(written.size(), 1) << "the queue wrote no file";
    EXPECT_EQ(test::PrivateCups::titleOf(written[0]), layout.title);
    EXPECT_TRUE(layout.title.contains(QStringLiteral("B-640"))) << layout.title.toStdString();
    EXPECT_EQ(test::pdfPageSizeAndTitle(written[0]).first, QStringLiteral("595 x 421"));
}

}  // namespace
