#pragma once

#include <QList>

#include "platform/report/printtarget.h"

namespace rivo::report {

// A print target for tests: keeps every previewed and printed document and answers the
// printer dialog from a queue (true = print, false = cancel; an empty queue prints). While
// `refusing`, the system refuses every job after the dialog, as a queue that rejects jobs does:
// nothing is kept and no page counts as printed.
class RecordingPrintTarget : public PrintTarget {
public:
    void preview(const Document& pages) override;
    [[nodiscard]] PrintOutcome print(const Document& pages, bool prompt,
                                     const std::function<void(int)>& pagePrinted) override;

    QList<Document> previews;
    QList<Document> printed;
    QList<bool> dialogAnswers;
    int dialogsShown = 0;
    bool refusing = false;
    int refusedJobs = 0;

private:
    bool m_printerChosen = false;
};

}  // namespace rivo::report
