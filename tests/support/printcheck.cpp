#include "support/printcheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/report/pagepainter.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/textfit.h"
#include "platform/report/twips.h"

namespace rivo::test {

namespace {

using report::DrawItem;

constexpr double kSmallestPoints = 6.0;
// Laid-out boxes and PDF coordinates round differently; less than this is no fault.
constexpr double kSlackTwips = 2.0;
constexpr double kSliverOfLine = 0.15;
// Two numbers side by side closer than this read as one ("9" "25" as 925).
constexpr double kNumberGap = 20;
// A rule this far (of the line's height) inside a text's line box runs through its glyphs.
constexpr double kStrikeMargin = 0.25;

QString where(int page, const DrawItem& item) {
    return QStringLiteral("page %1 %2 \"%3\"").arg(page + 1).arg(item.source, item.text);
}

struct PrintedText {
    const DrawItem* item;
    QList<QRectF> lines;
};

// Whether a horizontal or vertical rule runs through the glyphs of a line: through its middle,
// not along the top or bottom of its line box, where ascent and descent leave paper blank.
bool strikes(const DrawItem& rule, const QList<QRectF>& lines) {
    const QLineF l(rule.box.topLeft(), rule.box.bottomRight());
    const bool horizontal = std::abs(l.dy()) < kSlackTwips;
    const bool vertical = std::abs(l.dx()) < kSlackTwips;
    if (!horizontal && !vertical) return false;
    for (const QRectF& line : lines) {
        const double inset = kStrikeMargin * line.height();
        const QRectF core = line.adjusted(kSlackTwips, inset, -kSlackTwips, -inset);
        if (horizontal && l.y1() > core.top() && l.y1() < core.bottom() &&
            std::min(l.x1(), l.x2()) < core.right() && std::max(l.x1(), l.x2()) > core.left())
            return true;
        if (vertical && l.x1() > core.left() && l.x1() < core.right() &&
            std::min(l.y1(), l.y2()) < core.bottom() && std::max(l.y1(), l.y2()) > core.top())
            return true;
    }
    return false;
}

void checkPage(int p, const report::Page& page, QSizeF paper, QStringList& faults) {
    report::TextFit fit;
    const QRectF sheet =
        QRectF(QPointF(0, 0), paper).adjusted(-kSlackTwips, -kSlackTwips, kSlackTwips, kSlackTwips);
    QList<PrintedText> texts;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
        if (item.font.size < kSmallestPoints)
            faults << where(p, item) + QStringLiteral(" prints at %1 pt").arg(item.font.size);
        if (!fit.fitsWhole(item)) faults << where(p, item) + QStringLiteral(" is cut");
        const QList<QRectF> lines =
            report::PagePainter::printedLines(item, report::PagePainter::Extent::Words);
        for (const QRectF& line : lines)
            if (!sheet.contains(line)) {
                faults << where(p, item) + QStringLiteral(" passes the sheet's edge");
                break;
            }
        texts.append({&item, lines});
    }
    for (const DrawItem& rule : page.items)
        if (rule.kind == DrawItem::Kind::Line)
            for (const PrintedText& text : texts)
                if (strikes(rule, text.lines))
                    faults << where(p, *text.item) + QStringLiteral(" is struck by ") + rule.source;
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            bool overlap = false;
            bool touching = false;
            const bool numbers = report::TextFit::isNumber(texts[i].item->text) &&
                                 report::TextFit::isNumber(texts[j].item->text);
            for (const QRectF& a : texts[i].lines)
                for (const QRectF& b : texts[j].lines) {
                    // Side by side on one line with less than a point between: reads as one.
                    const double shared =
                        std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                    const double gap =
                        std::max(a.left(), b.left()) - std::min(a.right(), b.right());
                    touching |= numbers && shared > 0.5 * std::min(a.height(), b.height()) &&
                                gap > -kSlackTwips && gap < kNumberGap;
                    // Line boxes hold the faces' whole ascent and descent, which glyphs seldom
                    // fill: a sliver of them is no overprint.
                    const double sliver =
                        std::max(kSlackTwips, kSliverOfLine * std::min(a.height(), b.height()));
                    const QRectF both = a.intersected(b);
                    overlap |= both.width() > kSlackTwips && both.height() > sliver;
                }
            if (overlap)
                faults << where(p, *texts[i].item) + QStringLiteral(" overlaps ") +
                              where(p, *texts[j].item);
            else if (touching)
                faults << where(p, *texts[i].item) + QStringLiteral(" runs into ") +
                              where(p, *texts[j].item);
        }
}

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF as poppler reads it: every page's size and every word inside the sheet.
void checkPdf(const report::Document& doc, QSizeF paper, const QString& name, QStringList& faults) {
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("RIVO_KEEP_PDF");
    const QString path = (kept.isEmpty() ? dir.path() : kept) + QLatin1Char('/') + name + ".pdf";
    if (!report::writePdf(doc, path)) {
        faults << name + QStringLiteral(": no PDF written");
        return;
    }
    const QSizeF points = paper / report::kTwipsPerPoint;
    const QString info = run(QStringLiteral("pdfinfo"),
                             {QStringLiteral("-l"), QString::number(doc.pageCount()), path});
    static const QRegularExpression size(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    int pages = 0;
    for (auto m = size.globalMatch(info); m.hasNext();) {
        const auto match = m.next();
        ++pages;
        const QSizeF found(match.captured(1).toDouble(), match.captured(2).toDouble());
        if (std::abs(found.width() - points.width()) > 1 ||
            std::abs(found.height() - points.height()) > 1)
            faults << name + QStringLiteral(": PDF page %1 is %2 x %3 pt, not %4 x %5")
                                 .arg(pages)
                                 .arg(found.width())
                                 .arg(found.height())
                                 .arg(points.width())
                                 .arg(points.height());
    }
    if (pages != doc.pageCount()) faults << name + QStringLiteral(": PDF pages unreadable");
    const QString words =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">"
        "([^<]*)</word>"));
    const double slack = kSlackTwips / report::kTwipsPerPoint + 0.5;
    for (auto m = word.globalMatch(words); m.hasNext();) {
        const auto match = m.next();
        if (match.captured(1).toDouble() < -slack || match.captured(2).toDouble() < -slack ||
            match.captured(3).toDouble() > points.width() + slack ||
            match.captured(4).toDouble() > points.height() + slack)
            faults << name + QStringLiteral(": PDF text \"%1\" ends at x %2 beyond the sheet")
                                 .arg(match.captured(5), match.captured(3));
    }
}

}  // namespace

QStringList printFaults(const report::Document& doc, QSizeF paper, const QString& name) {
    QStringList faults;
    const QSizeF laid = doc.setup.paperSize();
    if (std::abs(laid.width() - paper.width()) > 1 || std::abs(laid.height() - paper.height()) > 1)
        faults << name + QStringLiteral(": laid out on %1 x %2 twips")
                             .arg(laid.width())
                             .arg(laid.height());
    for (int p = 0; p < doc.pageCount(); ++p) checkPage(p, doc.page(p), paper, faults);
    checkPdf(doc, paper, name, faults);
    return faults;
}

void expectFitToHandOut(const report::Document& doc, QSizeF paper, const QString& name) {
    QStringList faults = printFaults(doc, paper, name);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace rivo::test
