#include "support/printcheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "core/companysettings.h"
#include "platform/report/pagepainter.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/textfit.h"
#include "platform/report/textlines.h"
#include "platform/report/twips.h"
#include "platform/text/wordbreaks.h"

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
// PDF coordinates round to a few hundredths of a point.
constexpr double kPdfSlack = kSlackTwips + 1.0;
// Most printers print nothing this close to the paper's edge.
const double kUnprintableEdge = report::mmToTwips(4.0);
// The device resolutions the check prints at: the printer dialog's PDF files, and a coarse
// printer whose glyphs round widest.
constexpr int kResolutions[] = {1200, 300};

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

// Whether the item wraps a line inside a word, or wraps a line of its block, where the smallest
// size would keep every word (every line of a block) whole: the fitting shrinks first.
QString breakFault(const DrawItem& item, report::TextFit& fit) {
    const report::TextLines lines = fit.lines(item);
    bool inWord = false;
    bool blockWrapped = false;
    const bool block = lines.text.contains(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.lines.size(); ++i) {
        if (!lines.lines[i].wrapped) continue;
        blockWrapped |= block;
        const int at = lines.lines[i + 1].start;
        if (lines.text.at(at - 1).isSpace()) continue;
        const int from = int(lines.text.lastIndexOf(QLatin1Char('\n'), at - 1)) + 1;
        int to = int(lines.text.indexOf(QLatin1Char('\n'), at));
        if (to < 0) to = int(lines.text.size());
        if (!text::wordBreaks(lines.text.mid(from, to - from)).contains(at - from)) {
            inWord = true;
            break;
        }
    }
    const auto wholeAtSmallest = [&](report::LineBreaks breaks) {
        DrawItem smallest = item;
        smallest.font.size = std::min(item.font.size, kSmallestPoints);
        smallest.breaks = breaks;
        return fit.fitsWhole(smallest);
    };
    if (inWord && wholeAtSmallest(report::LineBreaks::Words))
        return QStringLiteral(" breaks a word where a smaller size keeps it whole");
    if (blockWrapped && wholeAtSmallest(report::LineBreaks::Own))
        return QStringLiteral(" wraps a line of its block where a smaller size keeps it whole");
    return {};
}

void checkPage(int p, const report::Page& page, QSizeF paper, QStringList& faults) {
    report::TextFit fit;
    const QRectF printable =
        QRectF(QPointF(0, 0), paper)
            .adjusted(kUnprintableEdge - kSlackTwips, kUnprintableEdge - kSlackTwips,
                      kSlackTwips - kUnprintableEdge, kSlackTwips - kUnprintableEdge);
    QList<PrintedText> texts;
    QHash<QString, const DrawItem*> groupSize;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
        if (!item.sizeGroup.isEmpty()) {
            const DrawItem*& first = groupSize[item.sizeGroup];
            if (!first)
                first = &item;
            else if (first->font.size != item.font.size)
                faults << where(p, item) +
                              QStringLiteral(" prints at %1 pt beside %2 at %3 pt in one grid")
                                  .arg(item.font.size)
                                  .arg(where(p, *first))
                                  .arg(first->font.size);
        }
        if (item.font.size < kSmallestPoints)
            faults << where(p, item) + QStringLiteral(" prints at %1 pt").arg(item.font.size);
        if (!fit.fitsWhole(item)) faults << where(p, item) + QStringLiteral(" is cut");
        if (const QString fault = breakFault(item, fit); !fault.isEmpty())
            faults << where(p, item) + fault;
        const QList<QRectF> lines =
            report::PagePainter::printedLines(item, report::PagePainter::Extent::Words);
        for (const QRectF& line : lines)
            if (!printable.contains(line)) {
                faults << where(p, item) +
                              QStringLiteral(" prints within 4 mm of the paper's edge");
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

// A word as poppler reads it from the PDF: its box in twips and its text.
struct PdfWord {
    int page;
    QRectF box;
    QString text;
};

// Every page's size and every word, from pdfinfo and pdftotext -bbox.
QList<QSizeF> pdfPageSizes(const QString& path, int pages) {
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-l"), QString::number(pages), path});
    static const QRegularExpression size(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    QList<QSizeF> sizes;
    for (auto m = size.globalMatch(info); m.hasNext();) {
        const auto match = m.next();
        sizes.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
    }
    return sizes;
}

QList<PdfWord> pdfWords(const QString& path) {
    const QString bbox =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = -1;
    for (auto m = tag.globalMatch(bbox); m.hasNext();) {
        const auto match = m.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const auto twips = [&](int n) {
            return match.captured(n).toDouble() * report::kTwipsPerPoint;
        };
        words.append({page, QRectF(QPointF(twips(1), twips(2)), QPointF(twips(3), twips(4))),
                      match.captured(5)});
    }
    return words;
}

// A text as the fields and poppler both read it: no blanks, and the characters a font's
// Unicode table gives for the Japanese code page's look-alikes (the wave dash for "～") taken as
// one.
QString comparable(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    text = text.normalized(QString::NormalizationForm_KC);
    for (const auto& [from, to] : {std::pair{u'〜', u'~'}, {u'−', u'-'}, {u'‖', u'∥'}})
        text.replace(QChar(from), QChar(to));
    return text;
}

// The boxes that clip the page's texts, with the text each shows.
struct Field {
    const DrawItem* item;
    QRectF clip;
    QString shown;
};

QList<Field> fieldsOf(const report::Page& page) {
    report::TextFit fit;
    QList<Field> fields;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
        const report::TextLines lines = fit.lines(item);
        QString shown;
        for (int i = 0; i < lines.shown; ++i) shown += lines.lineText(i);
        fields.append({&item, report::textClip(item.box, lines.pitch), comparable(shown)});
    }
    return fields;
}

// Whether the glyphs of a PDF word lie inside the field that prints them: the field whose text
// holds the word, or, for a word poppler joined from fields side by side, every part of it in
// one field or another. A line cut through by its box still stands in the PDF whole.
QString glyphFault(const PdfWord& word, const QList<Field>& fields) {
    // Poppler's word boxes are the glyphs' em boxes, from the top of the line the layout gives
    // them, and PDF coordinates round a little.
    const double slack = kPdfSlack;
    const QString text = comparable(word.text);
    QList<const Field*> holders;
    for (const Field& f : fields)
        if (f.shown.contains(text) && f.clip.intersects(word.box)) holders.append(&f);
    const auto inside = [&](const Field& f) {
        return f.clip.adjusted(-slack, -slack, slack, slack).contains(word.box);
    };
    for (const Field* f : holders)
        if (inside(*f)) return {};
    if (!holders.isEmpty())
        return QStringLiteral("\"%1\" passes the box of %2")
            .arg(word.text, holders[0]->item->source);
    // Joined: the word runs from the first field's glyphs to the last one's, and no part of it
    // passes the top or foot of a field it crosses.
    double left = word.box.right(), right = word.box.left();
    bool crossed = false;
    const auto sharesText = [&text](const Field& f) {
        for (const QChar c : text)
            if (f.shown.contains(c)) return true;
        return false;
    };
    for (const Field& f : fields) {
        const QRectF both = f.clip.intersected(word.box);
        if (both.width() <= kSlackTwips || both.height() <= kSlackTwips || !sharesText(f)) continue;
        crossed = true;
        left = std::min(left, f.clip.left());
        right = std::max(right, f.clip.right());
        if (word.box.top() < f.clip.top() - slack || word.box.bottom() > f.clip.bottom() + slack)
            return QStringLiteral("\"%1\" passes the box of %2").arg(word.text, f.item->source);
    }
    if (!crossed || word.box.left() < left - slack || word.box.right() > right + slack)
        return QStringLiteral("\"%1\" prints outside its box").arg(word.text);
    return {};
}

// The run written as a PDF at each of the resolutions as poppler reads it: every page's size,
// every word inside the printable area and inside the box of the field that prints it.
void checkPdf(const report::Document& doc, QSizeF paper, const QString& name, QStringList& faults) {
    QTemporaryDir dir;
    const QString kept = qEnvironmentVariable("RIVO_KEEP_PDF");
    for (const int dpi : kResolutions) {
        const QString file = dpi == kResolutions[0] ? name : name + QStringLiteral("_%1").arg(dpi);
        const QString path =
            (kept.isEmpty() ? dir.path() : kept) + QLatin1Char('/') + file + ".pdf";
        const QString at = name + QStringLiteral(" at %1 dpi: ").arg(dpi);
        if (!report::writePdf(doc, path, dpi)) {
            faults << at + QStringLiteral("no PDF written");
            continue;
        }
        const QSizeF points = paper / report::kTwipsPerPoint;
        const QList<QSizeF> sizes = pdfPageSizes(path, doc.pageCount());
        for (int p = 0; p < sizes.size(); ++p)
            if (std::abs(sizes[p].width() - points.width()) > 1 ||
                std::abs(sizes[p].height() - points.height()) > 1)
                faults << at + QStringLiteral("PDF page %1 is %2 x %3 pt, not %4 x %5")
                                   .arg(p + 1)
                                   .arg(sizes[p].width())
                                   .arg(sizes[p].height())
                                   .arg(points.width())
                                   .arg(points.height());
        if (sizes.size() != doc.pageCount()) faults << at + QStringLiteral("PDF pages unreadable");
        const QRectF printable =
            QRectF(QPointF(0, 0), paper)
                .adjusted(kUnprintableEdge, kUnprintableEdge, -kUnprintableEdge, -kUnprintableEdge);
        QList<QList<Field>> fields;
        for (const report::Page& page : doc.pages()) fields.append(fieldsOf(page));
        for (const PdfWord& word : pdfWords(path)) {
            if (word.page < 0 || word.page >= fields.size()) continue;
            const QString page = QStringLiteral("page %1 ").arg(word.page + 1);
            if (!printable.adjusted(-kPdfSlack, -kPdfSlack, kPdfSlack, kPdfSlack)
                     .contains(word.box))
                faults
                    << at + page +
                           QStringLiteral("\"%1\" prints within 4 mm of the edge").arg(word.text);
            if (const QString fault = glyphFault(word, fields[word.page]); !fault.isEmpty())
                faults << at + page + fault;
        }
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

void expectEveryBankPrinted(const report::Document& doc, const core::CompanySettings& company,
                            const QString& name) {
    const QStringList banks =
        QStringList{company.CompanyBank1, company.CompanyBank2, company.CompanyBank3}.filter(
            QRegularExpression(QStringLiteral(".")));
    report::TextFit fit;
    QStringList faults;
    for (int p = 0; p < doc.pageCount(); ++p) {
        QStringList whole;
        for (const DrawItem& item : doc.page(p).items) {
            if (item.kind != DrawItem::Kind::Text) continue;
            const report::TextLines lines = fit.lines(item);
            for (int i = 0; i < lines.shown; ++i)
                if (lines.lines[i].width * lines.squeeze <= item.box.width() + kSlackTwips &&
                    (i == 0 || (i + 1) * lines.pitch <= item.box.height() + kSlackTwips))
                    whole << lines.lineText(i);
        }
        QList<int> counts;
        for (const QString& bank : banks)
            counts << int(std::count_if(whole.begin(), whole.end(),
                                        [&bank](const QString& l) { return l.contains(bank); }));
        if (counts.isEmpty() || *std::min_element(counts.begin(), counts.end()) == 0 ||
            counts.count(counts[0]) != counts.size()) {
            QStringList told;
            for (int b = 0; b < banks.size(); ++b)
                told << QStringLiteral("\"%1\" %2 times").arg(banks[b]).arg(counts[b]);
            faults << QStringLiteral("page %1 prints %2").arg(p + 1).arg(told.join(", "));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

void expectFitToHandOut(const report::Document& doc, QSizeF paper, const QString& name) {
    QStringList faults = printFaults(doc, paper, name);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace rivo::test
