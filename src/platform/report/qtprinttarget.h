#pragma once

#include <QPrinter>
#include <memory>

#include "platform/report/printtarget.h"

namespace rivo::report {

// The program's print target: previews open a PreviewWindow; prints go through the printer
// dialog (when asked, or when no printer was chosen yet) to a QPrinter that is kept for
// the following prints of the run.
class QtPrintTarget : public PrintTarget {
public:
    void preview(const Document& pages) override;
    bool print(const Document& pages, bool prompt,
               const std::function<void(int)>& pagePrinted) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace rivo::report
