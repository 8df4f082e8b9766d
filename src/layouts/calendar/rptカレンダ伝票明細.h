#pragma once

#include <QRectF>

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// One copy of the calendar slip B710: the slip header with its 31 day headings, one line per
// row of the print table with the month's quantity, unit price and each day's delivery, and
// the remarks with the company's bank lines. Both copies of a sheet print the same content.
class rptカレンダ伝票明細 : public PrintLayout {
public:
    rptカレンダ伝票明細(core::Context& ctx, PrintContext& print);

    static constexpr int kDays = 31;
    // The sheet's left margin (twips) the page layout puts the copies at.
    static constexpr double kPageLeft = 1050;
    // The left edge of day column k (1 to 31): three groups of ten at a 230-twip pitch, the
    // groups set apart as the pre-printed grid is.
    static double DayLeft(int k);
    // The centre of day column k's texts, moved off the design where a group's step is short
    // and, in the last group, drawn in so that day 31 keeps 4 mm from the sheet's edge.
    static double DayCentre(int k);
    // The box of day column k's texts (heading, weekday, cell): centred in the column, apart
    // from its neighbours, as wide in every column.
    static QRectF DayBox(int k, double top, double height);

protected:
    void reportStart() override;

private:
    void build();
    void GroupHeader1_Format();
    void Detail_Format();
    void GroupFooter1_Format();
    void fillCompanyBlock();
    void fillCustomerBlock();
    void applyFonts();
};

}  // namespace rivo::layouts
