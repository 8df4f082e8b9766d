#pragma once

#include <functional>

#include "platform/report/document.h"

namespace rivo::report {

// Where laid-out pages go: the preview window, a printer or a PDF file. The program uses the
// Qt target; tests use one that records, so nothing ever waits for a person.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Shows the pages in a modeless preview that outlives the layout; several may be open.
    virtual void preview(const Document& pages) = 0;
    // Prints every page, asking for a printer first when `prompt` (or when none was chosen
    // yet); the printer chosen is kept for the following prints. `pagePrinted` is called
    // with each page's 0-based index as it is sent. False when the dialog was cancelled:
    // nothing is printed. A document without pages prints nothing and asks nothing.
    [[nodiscard]] virtual bool print(const Document& pages, bool prompt,
                                     const std::function<void(int)>& pagePrinted) = 0;
};

}  // namespace rivo::report
