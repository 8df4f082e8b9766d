/*
 * Stands in for a printer by keeping documents in lists, with dialog answers and refusals set
 * through public fields.
 */
#include "platform/report/recordingprinttarget.h"

namespace rivo::report {

void RecordingPrintTarget::preview(const Document& pages) { previews.append(pages); }

PrintOutcome RecordingPrintTarget::print(const Document& pages, bool prompt,
                                         const std::function<void(int)>& pagePrinted) {
    // As the printer: a run without pages asks nothing and prints nothing.
    if (pages.isEmpty()) return PrintOutcome::Printed;
    if (prompt || !m_printerChosen) {
        ++dialogsShown;
        // Each dialog uses up one answer: with false then true queued, the first print is
        // cancelled and the second, still without a chosen printer, asks again and prints.
        const bool accepted = dialogAnswers.isEmpty() || dialogAnswers.takeFirst();
        if (!accepted) return PrintOutcome::Cancelled;
        m_printerChosen = true;
    }
    if (refusing) {
        ++refusedJobs;
        return PrintOutcome::Failed;
    }
    printed.append(pages);
    for (int p = 0; p < pages.pageCount(); ++p)
        if (pagePrinted) pagePrinted(p);
    return PrintOutcome::Printed;
}

}  // namespace rivo::report
