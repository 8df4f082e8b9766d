#pragma once

#include <QRectF>
#include <QString>
#include <array>

#include "analysis/perioddates.h"
#include "layouts/frame/printlayout.h"
#include "platform/report/drawitem.h"

namespace rivo::analysis {

// The daily and monthly totals lists on blank A4: the same page header (title, print date,
// the period's start month, "¥" total, the heading box) over one band per row of the list's
// table. What differs between the two is the design handed in.
class PeriodTotalsList : public layouts::PrintLayout {
public:
    struct Cell {
        const char16_t* name;
        const char16_t* field;
        QRectF box;
        const char16_t* format;  // empty: the key's date pattern by the era setting
        report::Align align;
    };
    struct Design {
        const char16_t* title;
        const char16_t* keyHeading;  // "日" or "月"
        const char16_t* table;
        PeriodDates::Box box;        // the screen's period box, whose text the header reads
        const char16_t* keyWestern;  // the key column's print pattern
        double headerHeight;
        double detailHeight;
        double detailSize;
        std::array<Cell, 4> cells;  // the key, the amount, the share, the running total
        const char16_t* rule;
        double ruleY;
    };

protected:
    PeriodTotalsList(core::Context& ctx, layouts::PrintContext& print, const Design& design);
    void reportStart() override;

private:
    void build();
    void PageHeader_Format();

    const Design& m_design;
};

}  // namespace rivo::analysis
