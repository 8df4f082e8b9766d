#include "platform/report/layoutrun.h"

#include <algorithm>

#include "platform/report/pagepainter.h"
#include "platform/report/report.h"
#include "platform/report/twips.h"
#include "platform/report/valueformat.h"

namespace rivo::report {

namespace {

// Marks a page-count item until the run knows its pages; the output format follows it.
const QChar kPageCountMark(0xE000);

// A run whose handlers keep asking to print a band again without ever stopping would never
// end; past this many bands in a row on one line it is stopped. Only repeats count, so a
// long list is never cut short.
constexpr int kMaxRepeats = 100000;

// A size group prints no smaller: below it the group's texts no longer read on paper.
constexpr double kSmallestGroupPoints = 6.0;

}  // namespace

QVariant LayoutRun::columnValue(const QVariantMap& row, const QString& field) {
    auto it = row.constFind(field);
    if (it != row.constEnd()) return it.value();
    for (auto i = row.constBegin(); i != row.constEnd(); ++i)
        if (i.key().compare(field, Qt::CaseInsensitive) == 0) return i.value();
    return {};
}

LayoutRun::LayoutRun(Report& report, int pageNumber, int frameDepth)
    : m_report(report), m_pageNumber(pageNumber), m_frameDepth(frameDepth) {}

void LayoutRun::runPaged(Document& document) {
    const Report::RunGuard running(m_report);
    m_document = &document;
    document.clear();
    m_report.m_stopped = false;
    m_report.reportStart();
    document.setup = m_report.pageSetup;
    document.title = m_report.title;
    // A source that cannot be read lays out without rows; the report knows it did not read
    // them, so the empty form is never printed as the run's.
    m_report.m_sourceRead = m_report.dataControl.open();

    const PageSetup& setup = m_report.pageSetup;
    m_pageTop = setup.topMargin;
    startPage();
    band(m_report.section(SectionKind::ReportHeader));
    band(m_report.section(SectionKind::GroupHeader));
    details();
    band(m_report.section(SectionKind::GroupFooter));
    band(m_report.section(SectionKind::ReportFooter));
    if (!m_report.m_stopped) endPage();

    m_report.reportEnd();
    fillPageCounts(document);
    keepTextPrintable(document);
    evenSizeGroups(document);
    m_report.m_pageNumber = 0;
    m_document = nullptr;
}

double LayoutRun::runEmbedded(QList<DrawItem>& items, QList<BandMark>* bands) {
    const Report::RunGuard running(m_report);
    m_column = &items;
    m_bands = bands;
    m_report.m_stopped = false;
    m_report.m_pageNumber = m_pageNumber;
    m_report.reportStart();
    m_report.m_sourceRead = m_report.dataControl.open();  // as in runPaged()
    m_y = 0;
    m_pageTop = 0;
    m_pageBottom = 1e12;
    m_bodyTop = 0;
    band(m_report.section(SectionKind::ReportHeader));
    band(m_report.section(SectionKind::GroupHeader));
    details();
    band(m_report.section(SectionKind::GroupFooter));
    band(m_report.section(SectionKind::ReportFooter));
    m_report.reportEnd();
    m_column = nullptr;
    m_bands = nullptr;
    return m_y;
}

void LayoutRun::details() {
    Section* detail = m_report.section(SectionKind::Detail);
    if (!detail) return;
    if (detail->columns > 1) return columnDetails(*detail);
    DataControl& data = m_report.dataControl;
    const bool bound = data.isBound();
    const int rows = bound ? std::max(data.rowCount(), m_report.detailWhenEmpty ? 1 : 0) : 1;
    int i = 0;
    int repeats = 0;
    while (i < rows && !m_report.m_stopped) {
        if (bound && repeats == 0 && i < data.rowCount()) {
            for (Control* c : detail->controls())
                if (!c->dataField.isEmpty()) c->setValue(columnValue(data.row(i), c->dataField));
            data.setPosition(i + 1);
        }
        m_report.layoutAction = Report::LayoutAction::NextRecord;
        band(detail);
        if (m_report.layoutAction == Report::LayoutAction::PrintAgain) {
            if (++repeats > kMaxRepeats) m_report.stop();
            continue;
        }
        repeats = 0;
        ++i;
    }
}

// Page-number fields hold the page's number while their band is formatted and printed, so
// handlers can compare it with a text of their own (the last page of a run).
void LayoutRun::showPageNumber(Section& section) {
    for (Control* c : section.controls())
        if (c->kind() == Control::Kind::PageNumber)
            c->text = formatValue(c->outputFormat, m_pageNumber);
}

bool LayoutRun::format(Section* section) {
    if (!section || m_report.m_stopped) return false;
    showPageNumber(*section);
    if (section->onFormat) section->onFormat();
    return !m_report.m_stopped && section->visible;
}

bool LayoutRun::band(Section* section, bool mayBreak) {
    if (!format(section)) return false;
    const Measured m = measure(*section);
    const bool paged = mayBreak && m_document;
    // Only a page that already holds a band breaks, so every page takes at least one band.
    if (paged &&
        ((m_breakPending && m_y > m_bodyTop) ||
         (m_y + m.height > m_pageBottom && m_y > m_bodyTop && !overflowingFrame(*section, m)))) {
        endPage();
        startPage();
        showPageNumber(*section);
    }
    if (paged) m_breakPending = false;
    if (const Control* frame = paged ? overflowingFrame(*section, m) : nullptr) {
        placeAcrossPages(*section, m, *frame);
    } else {
        if (section->onBeforePrint) section->onBeforePrint();
        QList<DrawItem>& out =
            m_document ? m_document->page(m_document->pageCount() - 1).items : *m_column;
        const double left = m_document ? m_report.pageSetup.leftMargin : 0.0;
        placeItems(*section, m, QPointF(left, m_y), out);
        m_y += m.height;
        if (m_bands) m_bands->append({m_y, int(out.size())});
        if (section->onAfterPrint) section->onAfterPrint();
    }
    if (paged && section->newPageAfter) m_breakPending = true;
    return true;
}

const Control* LayoutRun::overflowingFrame(const Section& section, const Measured& m) const {
    if (m_y + m.height <= m_pageBottom) return nullptr;
    for (const Control* c : section.controls())
        if (c->continuesOverPages && !c->keepsHeight && m.frameItems.contains(c)) return c;
    return nullptr;
}

// The frame's report is cut between its bands: each page takes the whole bands that fit above
// its foot and the rest goes on below the next page's header. Controls of the band above the
// frame's bottom stay with its first piece; those below it follow its last.
void LayoutRun::placeAcrossPages(Section& section, const Measured& m, const Control& frame) {
    if (section.onBeforePrint) section.onBeforePrint();
    const double left = m_report.pageSetup.leftMargin;
    const QPointF origin(left, m_y);
    const auto pageItems = [this]() -> QList<DrawItem>& {
        return m_document->page(m_document->pageCount() - 1).items;
    };
    for (const Control* c : section.controls())
        if (c->visible && c != &frame && c->box.top() < frame.box.bottom())
            placeControl(*c, m, origin, pageItems());

    const QList<DrawItem> items = m.frameItems.value(&frame);
    const double frameTop = m_y + m.shift.value(&frame) + frame.box.top();
    double pieceTop = frameTop;  // where the piece on this page starts
    double consumed = 0;         // the frame's own y at pieceTop
    double bandTop = 0;
    int from = 0;
    QList<BandMark> bands = m.frameBands.value(&frame);
    bands.append({m.frameHeight.value(&frame), int(items.size())});
    for (const BandMark& b : bands) {
        const double y = pieceTop + bandTop - consumed;
        if (y + (b.bottom - bandTop) > m_pageBottom && y > m_bodyTop && b.items > from) {
            endPage();
            startPage();
            pieceTop = m_y;
            consumed = bandTop;
        }
        for (int i = from; i < b.items; ++i) {
            DrawItem item = items[i];
            item.box.translate(left + frame.box.left(), pieceTop - consumed);
            pageItems().append(item);
        }
        from = std::max(from, b.items);
        bandTop = std::max(bandTop, b.bottom);
    }
    const double moved = (pieceTop - consumed) - frameTop;
    for (const Control* c : section.controls())
        if (c->visible && c != &frame && c->box.top() >= frame.box.bottom())
            placeControl(*c, m, origin + QPointF(0, moved), pageItems());
    m_y += m.height + moved;
    if (section.onAfterPrint) section.onAfterPrint();
}

// A frame that keeps its height shows what starts above its bottom, cut at that bottom.
void LayoutRun::clipToHeight(QList<DrawItem>& items, double height) {
    QList<DrawItem> kept;
    for (DrawItem item : items) {
        if (item.box.top() >= height) continue;
        if (item.box.bottom() > height) item.box.setBottom(height);
        kept.append(item);
    }
    items = kept;
}

// Frame growth. A sub-report frame is as tall as the report it shows when that is taller
// than the frame (it never shrinks). Growing by g pushes down by g every control whose design
// top is at or below the frame's design bottom, and the band grows by g; pushes add up from
// frame to frame; a frame that keeps its height grows by nothing. Design positions decide what
// stands below a frame, so a handler that moves a frame or a control at run time never changes
// which controls follow it. The multi-copy slips rely on this: each copy's frame is designed
// shorter than the slip part it shows, so the title, remarks line and frame of every copy below are
// pushed down by the growth of the frames above. A layout that moves a frame down at run time (D630
// and D650 draw the lower copy's frame higher than they print it) could leave a control drawn below
// the frame inside the printed part; such a control goes further down, to stand as far below the
// part's printed bottom as it stood below the frame's design bottom, and the band grows to hold it.
LayoutRun::Measured LayoutRun::measure(Section& section) {
    Measured m;
    struct Frame {
        const Control* control;
        double growth;
    };
    QList<Frame> frames;
    for (const Control* c : section.controls()) {
        if (c->kind() != Control::Kind::SubReport || !c->visible || !c->subreport) continue;
        // A report already running encloses this frame: showing it again would never end.
        if (c->subreport->running() || m_frameDepth >= kMaxFrameDepth) continue;
        QList<DrawItem> items;
        QList<BandMark> bands;
        double h =
            LayoutRun(*c->subreport, m_pageNumber, m_frameDepth + 1).runEmbedded(items, &bands);
        if (!c->subreport->m_sourceRead) m_report.m_sourceRead = false;
        if (c->keepsHeight) {
            clipToHeight(items, c->box.height());
            h = 0;
        }
        m.frameItems.insert(c, items);
        m.frameBands.insert(c, bands);
        m.frameHeight.insert(c, std::max(h, c->box.height()));
        frames.append({c, std::max(0.0, h - c->box.height())});
    }
    const auto below = [](const Control* c, const Control* frame) {
        return c != frame && c->designBox().top() >= frame->designBox().bottom();
    };
    double grown = 0;
    for (const Frame& f : frames) grown += f.growth;
    for (const Control* c : section.controls()) {
        double shift = 0;
        for (const Frame& f : frames)
            if (below(c, f.control)) shift += f.growth;
        m.shift.insert(c, shift);
    }
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        return a.control->designBox().bottom() < b.control->designBox().bottom();
    });
    for (const Frame& f : frames) {
        const Control* frame = f.control;
        const double printedBottom =
            frame->box.top() + m.shift.value(frame) + m.frameHeight.value(frame);
        for (const Control* c : section.controls()) {
            if (!below(c, frame) || c->box.top() + m.shift.value(c) >= printedBottom) continue;
            const double gap = c->designBox().top() - frame->designBox().bottom();
            m.shift.insert(c, printedBottom + gap - c->box.top());
        }
    }
    m.height = section.height + grown;
    for (const Control* c : section.controls())
        if (c->visible && m.shift.value(c) > 0)
            m.height = std::max(m.height, c->box.bottom() + m.shift.value(c));
    return m;
}

void LayoutRun::placeItems(Section& section, const Measured& m, QPointF origin,
                           QList<DrawItem>& out) {
    for (const Control* c : section.controls())
        if (c->visible) placeControl(*c, m, origin, out);
}

void LayoutRun::placeControl(const Control& c, const Measured& m, QPointF origin,
                             QList<DrawItem>& out) {
    const QPointF at = origin + QPointF(0, m.shift.value(&c));
    DrawItem item;
    item.source = c.name();
    item.box = c.box.translated(at);
    item.font = c.font;
    item.align = c.align;
    item.wordWrap = c.wordWrap;
    item.sizeGroup = c.sizeGroup;
    item.narrowest = c.narrowest;
    item.color = c.color;
    item.lineWeight = c.lineWeight;
    switch (c.kind()) {
        case Control::Kind::Label:
        case Control::Kind::Field:
            item.text = c.printedText();
            if (item.text.isEmpty()) return;
            break;
        case Control::Kind::PageNumber:
            item.text = formatValue(c.outputFormat, m_pageNumber);
            break;
        case Control::Kind::PageCount:
            item.text = kPageCountMark + c.outputFormat;
            break;
        case Control::Kind::Line:
            item.kind = DrawItem::Kind::Line;
            break;
        case Control::Kind::Rect:
            item.kind = DrawItem::Kind::Rect;
            break;
        case Control::Kind::RoundRect:
            item.kind = DrawItem::Kind::RoundRect;
            item.radius = c.radius;
            break;
        case Control::Kind::Picture:
            item.kind = DrawItem::Kind::Picture;
            item.picture = c.picture;
            break;
        case Control::Kind::SubReport:
            for (DrawItem child : m.frameItems.value(&c)) {
                child.box.translate(item.box.topLeft());
                out.append(child);
            }
            return;
    }
    if (item.kind == DrawItem::Kind::Text) {
        // Smaller first; the form's own cut only when even the smallest size leaves it cut.
        const double own = item.font.size;
        m_fit.fit(item);
        if (!c.cutText.isEmpty() && !m_fit.fitsWhole(item)) {
            item.text = c.cutText;
            item.font.size = own;
            m_fit.fit(item);
        }
    }
    out.append(item);
}

void LayoutRun::startPage() {
    m_document->addPage();
    m_report.m_pageNumber = ++m_pageNumber;
    m_y = m_pageTop;
    const PageSetup& setup = m_report.pageSetup;
    Section* footer = m_report.section(SectionKind::PageFooter);
    // The bands of the body end where the footer starts, and never within reach of the
    // unprintable edge: a band whose foot would reach there goes to the next page.
    m_pageBottom = std::min(setup.paperSize().height() - setup.bottomMargin -
                                (footer && footer->visible ? footer->height : 0.0),
                            setup.paperSize().height() - mmToTwips(kUnprintableEdgeMm));
    // The page header stands at the top of every page, cut at the sheet's edge when it is
    // taller than the room: a new page would give it no more.
    band(m_report.section(SectionKind::PageHeader), false);
    m_bodyTop = m_y;
}

void LayoutRun::endPage() {
    Section* footer = m_report.section(SectionKind::PageFooter);
    if (!format(footer)) return;
    const Measured m = measure(*footer);
    const PageSetup& setup = m_report.pageSetup;
    const double y = setup.paperSize().height() - setup.bottomMargin - m.height;
    if (footer->onBeforePrint) footer->onBeforePrint();
    placeItems(*footer, m, QPointF(setup.leftMargin, y),
               m_document->page(m_document->pageCount() - 1).items);
    if (footer->onAfterPrint) footer->onAfterPrint();
}

namespace {

// Texts moved clear of the edge keep this far from the glyphs of other texts.
constexpr double kClearance = 20;

QRectF reachOf(const QList<QRectF>& runs) {
    QRectF reach;
    for (const QRectF& run : runs) reach = reach.united(run);
    return reach;
}

// How far `reach` must move to lie inside `area` along one axis; 0 when it does or cannot.
double inwards(double low, double high, double areaLow, double areaHigh) {
    if (high - low > areaHigh - areaLow) return 0;
    if (high > areaHigh) return areaHigh - high;
    if (low < areaLow) return areaLow - low;
    return 0;
}

}  // namespace

// Whether every glyph of the text prints inside `area`.
bool LayoutRun::printsInside(const DrawItem& item, const QRectF& area) {
    for (const QRectF& run : PagePainter::printedLines(item, PagePainter::Extent::Words))
        if (!area.contains(run)) return false;
    return true;
}

// The item moved by as little as brings its glyphs inside `area`, when that leaves them clear
// of every other text of the page.
std::optional<DrawItem> LayoutRun::shiftedInside(const DrawItem& item, const QRectF& area,
                                                 const QList<DrawItem>& page) {
    const QRectF reach = reachOf(PagePainter::printedLines(item, PagePainter::Extent::Words));
    DrawItem moved = item;
    moved.box.translate(inwards(reach.left(), reach.right(), area.left(), area.right()),
                        inwards(reach.top(), reach.bottom(), area.top(), area.bottom()));
    const QList<QRectF> runs = PagePainter::printedLines(moved, PagePainter::Extent::Words);
    if (!printsInside(moved, area)) return std::nullopt;
    for (const DrawItem& other : page) {
        if (&other == &item || other.kind != DrawItem::Kind::Text) continue;
        for (const QRectF& theirs : PagePainter::printedLines(other, PagePainter::Extent::Words))
            for (const QRectF& run : runs)
                if (run.adjusted(-kClearance, 0, kClearance, 0).intersects(theirs))
                    return std::nullopt;
    }
    return moved;
}

// Most printers print nothing within 4 mm of the paper's edge, and nothing may print right of
// the right margin. A text whose glyphs reach there moves inside by as little as it takes,
// where that keeps it clear of the other texts; else its box is cut back to the printable area
// and the text fitted again there (smaller, or its lines broken otherwise); one that would then
// not print whole (its box lies mostly outside) moves inside, its box whole, and is fitted. A
// band cut off at the sheet's foot stays off the sheet.
void LayoutRun::keepTextPrintable(Document& document) {
    const PageSetup& setup = document.setup;
    const QSizeF paper = setup.paperSize();
    const double edge = mmToTwips(kUnprintableEdgeMm);
    const QRectF sheet(QPointF(0, 0), paper);
    QRectF area = sheet.adjusted(edge, edge, -edge, -edge);
    area.setRight(std::min(area.right(), paper.width() - setup.rightMargin));
    // Rounding of the layout's boxes and widths is no reach past the line.
    const QRectF allowed = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int p = 0; p < document.pageCount(); ++p) {
        QList<DrawItem>& items = document.page(p).items;
        for (DrawItem& item : items) {
            if (item.kind != DrawItem::Kind::Text || !item.box.intersects(sheet)) continue;
            // A lone line taller than its box prints past it by less than one and a half times
            // its size, above and below: a box that far inside needs no closer look.
            const double line = 1.5 * item.font.size * kTwipsPerPoint;
            if (allowed.contains(item.box.adjusted(0, -line, 0, line)) ||
                printsInside(item, allowed))
                continue;
            if (const auto moved = shiftedInside(item, area, items)) {
                item = *moved;
                continue;
            }
            DrawItem cut = item;
            cut.box = item.box.intersected(area);
            if (!cut.box.isEmpty()) {
                m_fit.fit(cut);
                if (m_fit.fitsWhole(cut) && printsInside(cut, allowed)) {
                    item = cut;
                    continue;
                }
            }
            DrawItem moved = item;
            const QSizeF size = item.box.size().boundedTo(area.size());
            moved.box =
                QRectF(std::clamp(item.box.left(), area.left(), area.right() - size.width()),
                       std::clamp(item.box.top(), area.top(), area.bottom() - size.height()),
                       size.width(), size.height());
            m_fit.fit(moved);
            item = moved;
        }
    }
}

// The texts of a size group take the smallest size any of them fitted at on their page, never
// under 6 points: there a text a little too wide is narrowed onto its box. One that would still
// be cut keeps the size it fitted at, as a number is never cut, and leaves the others theirs.
void LayoutRun::evenSizeGroups(Document& document) {
    const auto atLeastSmallest = [](DrawItem item) {
        item.font.size = std::max(item.font.size, kSmallestGroupPoints);
        return item;
    };
    for (int p = 0; p < document.pageCount(); ++p) {
        QList<DrawItem>& items = document.page(p).items;
        QHash<QString, double> even;
        for (const DrawItem& item : items) {
            if (item.sizeGroup.isEmpty() || item.kind != DrawItem::Kind::Text) continue;
            const DrawItem smallest = atLeastSmallest(item);
            if (!m_fit.fitsWhole(smallest)) continue;
            auto it = even.find(item.sizeGroup);
            if (it == even.end())
                even.insert(item.sizeGroup, smallest.font.size);
            else
                *it = std::min(*it, smallest.font.size);
        }
        for (DrawItem& item : items) {
            if (!even.contains(item.sizeGroup)) continue;
            DrawItem evened = item;
            evened.font.size = even.value(item.sizeGroup);
            if (evened.font.size <= item.font.size || m_fit.fitsWhole(evened)) item = evened;
        }
    }
}

void LayoutRun::fillPageCounts(Document& document) {
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p)
        for (DrawItem& item : document.page(p).items)
            if (item.kind == DrawItem::Kind::Text && item.text.startsWith(kPageCountMark)) {
                item.text = formatValue(item.text.mid(1), pages);
                m_fit.fit(item);
            }
}

}  // namespace rivo::report
