#pragma once

#include <QList>

#include "analysis/perioddates.h"
#include "platform/grid/gridcolumn.h"

namespace rivo::analysis {

// How one analysis screen differs from the others: the frame reads everything it lays out
// and does differently from this record, so the four screens share one frame class.
struct FrameDesign {
    // Where the period boxes stand on their panel under one era style (twips).
    struct BoxPlaces {
        int box;        // width of each box
        int endLeft;    // 0: no end box
        int tildeLeft;  // the "～"; the start box ends there (a single box: its left)
        int panel;      // width of the period panel
    };
    const char16_t* name;
    const char16_t* caption;
    int width, height;
    const char16_t* table;
    PeriodDates::Box box;
    const char16_t* periodLabel;
    BoxPlaces western, era;
    bool fillOnLeave;  // an empty box left gets the month's first or last day
    const char16_t* busyText;
    const char16_t* totalLabel;
    bool escInLegend;          // "ESC" shown under the close button
    bool escAsClose;           // ESC runs the close button; otherwise it only unloads the screen
    bool focusStartWhenEmpty;  // after a read without rows; otherwise the focus stays
    int filterRows;            // rows of selection controls above the total row
    int filterColumns;         // columns of them, left of the hint button
    QList<grid::GridColumn> columns;
};

const FrameDesign& KokyakuJuniDesign();
const FrameDesign& SyohinJuniDesign();
const FrameDesign& DaysListDesign();
const FrameDesign& MonthListDesign();

}  // namespace rivo::analysis
