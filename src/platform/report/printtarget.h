#pragma once

#include <functional>

#include "platform/report/document.h"

namespace rivo::report {

// How a print ended.
enum class [[nodiscard]] PrintOutcome{
    Printed,    // every page went to the printer or file
    Cancelled,  // the printer dialog was cancelled: nothing printed
    Failed,     // the system refused it (the printer's error state, a refused job, a file that
                // cannot be written): what it took is lost
};

// Where laid-out pages go: the preview window, a printer or a PDF file. The program uses the
// Qt target; tests use one that records, so nothing ever waits for a person.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Shows the pages in a modeless preview that outlives the layout; several may be open.
    virtual void preview(const Document& pages) = 0;
    // Prints every page, asking for a printer first when `prompt` (or when none was chosen
    // yet); the printer chosen is kept for the following prints. `pagePrinted` is called
    // with each page's 0-based index once the job has been taken, never for a print that was
    // cancelled or failed. A document without pages prints nothing, asks nothing and counts
    // as printed.
    [[nodiscard]] virtual PrintOutcome print(const Document& pages, bool prompt,
                                             const std::function<void(int)>& pagePrinted) = 0;
};

}  // namespace rivo::report
