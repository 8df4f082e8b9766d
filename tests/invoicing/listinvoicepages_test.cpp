/*
 * Renders one mixed sales list on seven papers, once per era setting, and checks each preview
 * twice: its dump against a golden file, then the text that pdftotext extracts from the written
 * PDF. The rows are reloaded for each era because their dates are stored as ready-made text.
 * Screen and settings are shared by all passes.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "listinvoicefixture.h"
#include "platform/report/pdfwriter.h"

using namespace rivo;

namespace {

// A fixture list on every paper and the total invoice in both date displays: the laid-out pages
// against their golden dumps, the header amounts equal to the boxes, and the PDF read back.
// RIVO_KEEP_PDF keeps the PDFs for a look.
class ListInvoicePages : public ::testing::Test, public test::ListInvoiceFixture {};

TEST_F(ListInvoicePages, every_paper_in_both_date_displays) {
    QTemporaryDir dir;
    // By default the directory and its PDFs are deleted when the test ends.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    t->settings.DecimalUseSetting = "数量";
    screen.receipt = {"お品代として、但し書きが枠より長い場合にも切れずに収まるかどうかを見る",
                      Money::fromYen(42), QDate(2026, 12, 20)};
    setForm("B650", {{"領収書番号印刷", true}});
    const struct {
        const char* era;
        const char* first;
        const char* second;
    } eras[] = {{"西暦", "2026/11/21", "2026/11/25"}, {"和暦", "R08/11/21", "R08/11/25"}};
    for (const auto& era : eras) {
        t->settings.EraDisplaySetting = era.era;
        // The rows cover a second line without a date, a line without a product, a payment without
        // a slip number and a return of less than one unit. Balances run on from the 10,000
        // carried over: +300, +180, +500, −3,000 and −40 end at 7,940.
        list({{era.first, 10, "みかん", 2, 150, 300, 10300},
              {"", 10, "りんご", 1.5, 120, 180, 10480},
              {era.second, 11, QVariant(), 1, 500, 500, 10980},
              {"", QVariant(), "入金", QVariant(), QVariant(), -3000, 7980},
              {"", 12, "返品", -0.5, 80, -40, 7940}});
        const QString suffix = QString(era.era) == "西暦" ? "western" : "era";
        for (const QString paper :
             {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙", "B-810"}) {
            // mid(2) drops "B-", so B-610 gives list_610_western, while the blank A4 paper gets
            // the ASCII name list_ba4_western.
            const QString name =
                QString("list_%1_%2").arg(paper == "A4白紙" ? "ba4" : paper.mid(2)).arg(suffix);
            SCOPED_TRACE(name.toStdString());
            if (paper == "B-810")
                pressTotal();
            else
                press(paper);
            const report::Document& doc = target.previews.last();
            test::expectGolden(name + ".txt", doc.dump());

            const QString pdf = dir.path() + "/" + name + ".pdf";
            ASSERT_TRUE(report::writePdf(doc, pdf));
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            // Without pdftotext on the path the output stays empty and the text checks below fail.
            p.waitForFinished();
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_TRUE(text.contains("山田商店")) << text.toStdString();
            EXPECT_TRUE(text.contains("19,700")) << "the balance box";
            // The total invoice is left out of the product check.
            if (paper != "B-810") {
                EXPECT_TRUE(text.contains("りんご"));
            }
        }
    }
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(dir.path()));
}

}  // namespace
