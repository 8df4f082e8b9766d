#pragma once

#include "analysis/ui/analysisframe.h"

namespace rivo::analysis {

inline constexpr char16_t kDaysListName[] = u"DaysList";
inline constexpr char16_t kUriageListName[] = u"UriageList";

// The daily totals screen on the analysis frame: one date box stepped a day at a time, the
// hand-over of a month from the monthly totals, and the drill-down to the sales list.
class DaysList : public AnalysisFrame {
    Q_OBJECT
public:
    explicit DaysList(core::AppShell& shell);

    void Clear日別集計();
    void Prn売上日計(bool preview);

protected:
    void formInitExtra() override;
    void clearScreen() override { Clear日別集計(); }
    ReadOutcome readList() override;
    void printList(bool preview) override { Prn売上日計(preview); }
    void stepBoxes(int direction) override;
    void drillDown() override;
};

}  // namespace rivo::analysis
