#pragma once

#include <QPrinter>
#include <memory>

#include "platform/report/printtarget.h"

namespace rivo::report {

// The program's print target: previews open a PreviewWindow; prints go through the printer
// dialog (when asked, or when no printer was chosen yet) to a QPrinter that is kept for
// the following prints of the run, with the copies, collation and sides it chose. Each print is on
// its form's own paper whatever the dialog chose, and its job carries the document's title. When
// the dialog chose a file, a later job of another title asks again, so one form's jobs never go
// into another's files. The file the n-th job (from 1) after a printer dialog writes when the
// dialog chose a file: the chosen name first, then "name-2.pdf", "name-3.pdf"…, so a run of several
// jobs to one file keeps every job.
QString JobOutputFile(const QString& chosen, int job);

struct CupsAnswer;

// Which job options the run asked for or the operator changed in the printer dialog, rather
// than leaving them as offered: those go on top of the options saved for the printer (or its
// instance).
struct DialogChoices {
    bool copies = false;
    bool collate = false;
    bool sides = false;
};

class QtPrintTarget : public PrintTarget {
public:
    void preview(const Document& pages) override;
    // A print to a file fails when Qt reports it: the painter cannot start (a file that cannot
    // be written), a page cannot be begun, the job cannot be ended, or the printer is left in
    // its error state. A print to a queue is drawn into a PDF and handed to CUPS, and fails
    // when the queue does not take jobs (or is gone) or CUPS gives the job no id; that queue is
    // then forgotten, so the next print asks for a printer.
    [[nodiscard]] PrintOutcome print(const Document& pages, bool prompt,
                                     const std::function<void(int)>& pagePrinted) override;
    [[nodiscard]] PrintFailure lastFailure() const override { return m_failure; }

private:
    [[nodiscard]] PrintOutcome printHere(const Document& pages);
    [[nodiscard]] PrintOutcome printToQueue(const Document& pages);
    [[nodiscard]] PrintOutcome refused(const QString& queue, const CupsAnswer& answer);

    PrintFailure m_failure;
    std::unique_ptr<QPrinter> m_printer;
    QString m_chosenFile;
    QString m_fileJobTitle;
    int m_jobsSinceDialog = 0;
    // The copies the last dialog was offered (the run's own), and what it chose.
    int m_offeredCopies = 0;
    DialogChoices m_chosen;
};

}  // namespace rivo::report
