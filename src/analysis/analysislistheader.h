#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <optional>

#include "analysis/perioddates.h"

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct ListPrintHeader;
}
namespace rivo::report {
class Report;
class Section;
}  // namespace rivo::report

namespace rivo::analysis {

// The page header the four analysis lists share: title, print date, optional "Page n / m",
// the period and the total, placed by each list's own boxes (twips).
class AnalysisListHeader {
public:
    struct Place {
        QRectF box;
        double size = 12;
    };
    struct Design {
        QString title;
        Place titleBox;  // in ＭＳ 明朝, bold when `boldTitle`
        bool boldTitle = false;
        Place printDateLabel, printDate;  // "印  刷  日", cday
        // "Page  ", Cp, "/ ", Field1; none when the list has no page numbers.
        std::optional<std::array<Place, 4>> pages;
        QString periodCaption;  // "期　　　間" or "開始年月"
        Place periodLabel, from;
        std::optional<Place> tilde, to;  // "～" and the end, for the rankings
        Place totalLabel, total;         // "合計" and the yen total
    };
    static void design(report::Section& header, const Design& d);

    // Fills the header's texts: the print date, the period (the boxes' texts read in the
    // box's pattern and printed in `western` or `era`) and "¥" + the total box's text.
    static void format(report::Report& layout, core::Context& ctx,
                       const layouts::ListPrintHeader& texts, PeriodDates::Box box,
                       const QString& western, const QString& era);
};

}  // namespace rivo::analysis
