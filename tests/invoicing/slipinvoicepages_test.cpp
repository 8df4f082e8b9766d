#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/pdfwriter.h"
#include "slipinvoicefixture.h"

using namespace rivo;

namespace {

// A fixture slip on every paper in both date displays: the laid-out page against its golden
// dump, and the PDF read back. RIVO_KEEP_PDF keeps the PDFs for a look.
class SlipInvoicePages : public ::testing::Test, public test::SlipInvoiceFixture {};

TEST_F(SlipInvoicePages, every_paper_in_both_date_displays) {
    QTemporaryDir dir;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    t->settings.DecimalUseSetting = "数量";
    name({1, 3});
    name({4}, "1.5", 120);
    name({5}, "-0.5", 80);
    screen.cmb但書 = "お品代として";
    screen.receiptDate = QDate(2026, 12, 20);
    const struct {
        const char* era;
        QString a4Date;
    } eras[] = {{"西暦", "26/12/17"}, {"和暦", "08/12/17"}};
    for (const auto& era : eras) {
        t->settings.EraDisplaySetting = era.era;
        for (const QString paper : {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙"}) {
            const QString name = QString("slip_%1_%2")
                                     .arg(paper == "A4白紙" ? "ba4" : paper.mid(2))
                                     .arg(QString(era.era) == "西暦" ? "western" : "era");
            SCOPED_TRACE(name.toStdString());
            print(paper);
            const report::Document& doc = target.previews.last();
            test::expectGolden(name + ".txt", doc.dump());
            // Line dates come from the date box, in the form's own display.
            EXPECT_EQ(doc.page(0).textOf("txt日付"), paper == "A4白紙" ? era.a4Date : "12/17");

            const QString pdf = dir.path() + "/" + name + ".pdf";
            ASSERT_TRUE(report::writePdf(doc, pdf));
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished();
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_TRUE(text.contains("山田商店")) << text.toStdString();
            EXPECT_TRUE(text.contains("商品3"));
            EXPECT_TRUE(text.contains("1234"));
        }
    }
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(dir.path()));
}

}  // namespace
