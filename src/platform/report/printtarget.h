#pragma once

#include <QString>
#include <functional>

#include "platform/report/document.h"
#include "platform/report/printrefusal.h"

namespace rivo::report {

// How a print ended.
enum class [[nodiscard]] PrintOutcome{
    Printed,    // every page went to the printer or file
    Cancelled,  // the printer dialog was cancelled: nothing printed
    Failed,     // the system refused it (the printer's error state, a refused job, a file that
                // cannot be written): what it took is lost
};

// Why a print failed, for the operator's message.
struct PrintFailure {
    enum class Kind {
        System,            // Qt's own failure: a file that cannot be written, a printer error
        QueueRefused,      // the print queue refused the job, or is gone
        SourceUnreadable,  // the rows to print could not be read: nothing was sent
    };
    using Refusal = PrintRefusal;
    Kind kind = Kind::System;
    QString queue;   // the queue that refused it
    QString reason;  // the print system's own words
    Refusal refusal = Refusal::Other;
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
    // Why the last print that failed did so.
    [[nodiscard]] virtual PrintFailure lastFailure() const { return {}; }
};

}  // namespace rivo::report
