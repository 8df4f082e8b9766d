/*
 * Lays out a one-band report, writes it as a PDF and checks the result from outside, with the
 * pdfinfo and pdftotext command-line tools.
 */
#include "platform/report/pdfwriter.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/report.h"
#include "platform/report/twips.h"

using namespace rivo::report;

namespace {

// A tool that cannot start yields an empty string, so the caller's text checks fail rather than
// this helper.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PdfWriter, pages_keep_their_paper_and_their_text_reads_back) {
    Report report;
    report.pageSetup.paper = PaperKind::Custom;
    report.pageSetup.customSize = {mmToTwips(210), mmToTwips(148.5)};
    Section& detail = report.addSection(SectionKind::Detail, "Detail", 6000);
    Control& title = detail.add(Control::Kind::Field, "title", {0, 0, 6000, 500});
    title.text = "納品書 ＭＳ明朝";
    title.font = {"ＭＳ 明朝", 14.5, true};
    detail.add(Control::Kind::Field, "amount", {0, 600, 3000, 300}).text = "1,234,567";
    detail.add(Control::Kind::Line, "rule", {0, 1000, 6000, 0});
    // An empty record source formats the Detail once, so no database is needed.
    report.dataControl.recordSource.clear();

    QTemporaryDir dir;
    const QString path = dir.path() + "/帳票 out.pdf";
    ASSERT_TRUE(writePdf(report.layOut(), path));
    const QString info = run("pdfinfo", {path});
    // 210 mm / 25.4 * 72 is 595.3 points and 148.5 mm is 420.9, matched here as whole points.
    EXPECT_TRUE(info.contains("595 x 421 pts")) << info.toStdString();
    const QString text = run("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains("納品書")) << text.toStdString();
    EXPECT_TRUE(text.contains("1,234,567")) << text.toStdString();
}

}  // namespace
