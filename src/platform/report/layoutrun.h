#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <optional>

#include "platform/report/document.h"
#include "platform/report/section.h"
#include "platform/report/textfit.h"

namespace rivo::report {

class Report;

// One run of a report: raises its events in order and turns its bands into drawn items,
// either onto pages (a report of its own) or into one column of items (a report shown in a
// sub-report frame, which never breaks pages: its page header and footer do not print).
//
// No layout, margin or line source makes a run recurse or loop without end: a band breaks to
// a new page only when something already stands on the page, a page header never breaks, a
// band that can never fit prints cut at the sheet's edge, and a frame shows nothing when its
// report is already running or frames nest deeper than kMaxFrameDepth.
class LayoutRun {
public:
    explicit LayoutRun(Report& report, int pageNumber = 0, int frameDepth = 0);

    static constexpr int kMaxFrameDepth = 16;
    // Nothing prints closer than this to the paper's edge.
    static constexpr double kUnprintableEdgeMm = 4.0;

    // Where one band of an embedded run ends: its bottom and the number of items so far.
    struct BandMark {
        double bottom = 0;
        int items = 0;
    };

    // The value of a line-source column, its name matched without regard to letter case.
    static QVariant columnValue(const QVariantMap& row, const QString& field);

    void runPaged(Document& document);
    // Lays the report out from y = 0; returns its height. Items are relative to the frame.
    // `bands` receives the end of every band, so a frame can be cut between bands.
    double runEmbedded(QList<DrawItem>& items, QList<BandMark>* bands = nullptr);

private:
    // A formatted band measured before it is placed: frames have run their reports.
    struct Measured {
        double height = 0;
        QHash<const Control*, double> shift;
        QHash<const Control*, QList<DrawItem>> frameItems;
        QHash<const Control*, double> frameHeight;
        QHash<const Control*, QList<BandMark>> frameBands;
    };

    void showPageNumber(Section& section);
    [[nodiscard]] bool format(Section* section);
    Measured measure(Section& section);
    static void clipToHeight(QList<DrawItem>& items, double height);
    void placeItems(Section& section, const Measured& m, QPointF origin, QList<DrawItem>& out);
    void placeControl(const Control& c, const Measured& m, QPointF origin, QList<DrawItem>& out);
    // Formats and places one band; false when it did not print (hidden, absent or stopped).
    // A body band that does not fit below what the page holds moves to a new page first.
    bool band(Section* section, bool mayBreak = true);
    // The first frame of the band that may go on over pages, when the band passes the foot.
    const Control* overflowingFrame(const Section& section, const Measured& m) const;
    // Places a band whose frame goes on below the header of the next pages.
    void placeAcrossPages(Section& section, const Measured& m, const Control& frame);
    void details();
    // The Detail in columns across then down; a row of cells is one band high.
    void columnDetails(Section& detail);
    void startPage();
    void endPage();
    void fillPageCounts(Document& document);
    [[nodiscard]] static bool printsInside(const DrawItem& item, const QRectF& area);
    [[nodiscard]] static std::optional<DrawItem> shiftedInside(const DrawItem& item,
                                                               const QRectF& area,
                                                               const QList<DrawItem>& page);
    void keepTextPrintable(Document& document);
    void evenSizeGroups(Document& document);

    Report& m_report;
    Document* m_document = nullptr;
    QList<DrawItem>* m_column = nullptr;
    int m_pageNumber;
    int m_frameDepth;
    double m_y = 0;
    double m_pageTop = 0;
    // Where the bands of a page start, below its page header.
    double m_bodyTop = 0;
    double m_pageBottom = 0;
    // A band that ends its page has printed: the next band starts a new one.
    bool m_breakPending = false;
    QList<BandMark>* m_bands = nullptr;
    TextFit m_fit;
};

}  // namespace rivo::report
