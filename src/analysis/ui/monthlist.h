#pragma once

#include "analysis/ui/analysisframe.h"

namespace rivo::analysis {

inline constexpr char16_t kMonthListName[] = u"MonthList";

// The monthly totals screen on the analysis frame: months from start to end, the start
// stepped a month at a time, and the drill-down to the daily totals of a month.
class MonthList : public AnalysisFrame {
    Q_OBJECT
public:
    explicit MonthList(core::AppShell& shell);

    void Clear月別集計();
    void Prn売上月計(bool preview);

protected:
    void formInitExtra() override;
    void clearScreen() override { Clear月別集計(); }
    ReadOutcome readList() override;
    void printList(bool preview) override { Prn売上月計(preview); }
    void stepBoxes(int direction) override;
    void drillDown() override;
};

}  // namespace rivo::analysis
