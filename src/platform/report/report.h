#pragma once

#include <QString>
#include <array>
#include <memory>

#include "platform/report/datacontrol.h"
#include "platform/report/document.h"
#include "platform/report/pagesetup.h"
#include "platform/report/printtarget.h"
#include "platform/report/section.h"

namespace rivo::report {

// A banded layout: its sections, page set-up and line source, and the run that lays it out
// into pages. A printed form derives from it, builds its design in the constructor (the
// moment the old engine raised Initialize) and overrides the report-level events.
//
// One run: ReportStart; the line source is read; the report header, then every page starts
// with its page header; the group header once before the first row; one Detail per row (once
// when nothing is bound); the group footer once after the last row; the report footer; each
// page ends with its page footer; ReportEnd (which may remove pages); then the page-count
// fields are filled in, since only now the number of pages is known.
class Report {
public:
    enum class LayoutAction { NextRecord, PrintAgain };

    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    Section& addSection(SectionKind kind, const QString& name, double height);
    Section* section(SectionKind kind) { return m_sections[int(kind)].get(); }
    Control* find(const QString& name);
    // The control named `name`; a name the design lacks is a programming error.
    Control& control(const QString& name);

    PageSetup pageSetup;
    DataControl dataControl;
    // The width the layout prints in, in twips; 0 for the paper between the margins. Only a
    // Detail of several columns divides it.
    double printWidth = 0;
    QString title;
    // A bound layout whose line source has no rows formats its Detail once all the same, at
    // the end of the data (a blank form that fills its page with ruled rows).
    bool detailWhenEmpty = false;

    // Forgets the laid-out pages, so the next Show or PrintReport runs the layout again.
    void restart();
    // Runs the layout unless it already ran since the last restart or is running now.
    Document& layOut();
    // The generated pages of the last run (remove a page here).
    Document& pages() { return m_document; }

    // Opens a preview of the pages; it outlives this object. A run without pages shows
    // nothing, nor does one whose rows could not be read (printFailed() tells it).
    void show(PrintTarget& target);
    // Sends the pages to the printer, through the printer dialog when `prompt`. False when
    // the operator cancelled or the print failed (printFailed() has told it): the caller's
    // run ends. A run without pages prints nothing and asks for no printer; one whose rows
    // could not be read prints nothing and fails, as its form would print empty.
    bool printReport(PrintTarget& target, bool prompt);
    // Sends one laid-out page (0-based) as a print job of its own named `jobName`, without
    // the printer dialog, to the printer kept from earlier prints; the target asks once when
    // none was chosen since the program started. An index outside the pages prints nothing.
    // False when that one dialog was cancelled or the job failed (as printReport).
    [[nodiscard]] bool printPage(PrintTarget& target, int index, const QString& jobName);

    // From a Format handler: end the run now; the band being formatted does not print.
    void stop() { m_stopped = true; }
    [[nodiscard]] bool stopped() const { return m_stopped; }
    // From a Detail Format handler: PrintAgain prints the band and formats it once more
    // without moving the line source on. Reset to NextRecord before every Format.
    LayoutAction layoutAction = LayoutAction::NextRecord;
    // The page being laid out, 1 for the first.
    int pageNumber() const { return m_pageNumber; }
    // True while a run lays this report out, on its own or in a frame.
    [[nodiscard]] bool running() const { return m_running; }
    // False when the last run could not read the rows of its line source, or of a frame's.
    [[nodiscard]] bool sourceRead() const { return m_sourceRead; }

protected:
    virtual void reportStart() {}
    virtual void reportEnd() {}
    // A page (0-based) has been sent to the printer; never raised by a preview, nor by a print
    // that failed.
    virtual void printProgress(int /*pageIndex*/) {}
    // A print or preview of this report failed (see PrintOutcome::Failed), for `failure`.
    virtual void printFailed(const PrintFailure& /*failure*/) {}

private:
    friend class LayoutRun;

    // Tells a failed print, and whether the run goes on.
    bool printed(PrintOutcome outcome, const PrintTarget& target);
    // Tells rows that could not be read; true when they were read.
    bool rowsRead();

    // Marks the report running for the life of one run.
    class RunGuard {
    public:
        explicit RunGuard(Report& report) : m_report(report) { m_report.m_running = true; }
        ~RunGuard() { m_report.m_running = false; }
        RunGuard(const RunGuard&) = delete;
        RunGuard& operator=(const RunGuard&) = delete;

    private:
        Report& m_report;
    };

    std::array<std::unique_ptr<Section>, 7> m_sections;
    Document m_document;
    bool m_laidOut = false;
    bool m_stopped = false;
    bool m_running = false;
    bool m_sourceRead = true;
    int m_pageNumber = 0;
};

}  // namespace rivo::report
