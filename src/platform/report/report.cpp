/*
 * Lays a report out once and serves previews, whole prints and single-page prints from the same
 * kept pages. Each of these runs layOut() first and checks rowsRead() before calling the target,
 * so unreadable rows end in printFailed(). The pages stay until restart() clears them.
 */
#include "platform/report/report.h"

#include <QtGlobal>

#include "platform/report/layoutrun.h"
#include "platform/report/printtarget.h"

namespace rivo::report {

Report::Report() = default;
Report::~Report() = default;

Section& Report::addSection(SectionKind kind, const QString& name, double height) {
    // A second section of the same kind destroys the first, along with its controls and references
    // to them.
    m_sections[int(kind)] = std::make_unique<Section>(kind, name, height);
    return *m_sections[int(kind)];
}

Control* Report::find(const QString& name) {
    // Sections are searched in SectionKind order, so a name used in both page header and Detail
    // gives the page header's control.
    for (auto& s : m_sections)
        if (s)
            if (Control* c = s->find(name)) return c;
    return nullptr;
}

Control& Report::control(const QString& name) {
    Control* c = find(name);
    Q_ASSERT_X(c, "Report::control", qPrintable(name));
    return *c;
}

void Report::restart() {
    m_laidOut = false;
    m_document.clear();
}

Document& Report::layOut() {
    // A handler asking for its own report's pages gets what the run has laid out so far.
    if (!m_laidOut && !m_running) {
        LayoutRun(*this).runPaged(m_document);
        m_laidOut = true;
    }
    return m_document;
}

void Report::show(PrintTarget& target) {
    layOut();
    if (rowsRead() && !m_document.isEmpty()) target.preview(m_document);
}

bool Report::printReport(PrintTarget& target, bool prompt) {
    layOut();
    if (!rowsRead()) return false;
    if (m_document.isEmpty()) return true;
    return printed(
        target.print(m_document, prompt, [this](int pageIndex) { printProgress(pageIndex); }),
        target);
}

bool Report::printed(PrintOutcome outcome, const PrintTarget& target) {
    // A cancel also returns false, but without printFailed().
    if (outcome == PrintOutcome::Failed) printFailed(target.lastFailure());
    return outcome == PrintOutcome::Printed;
}

bool Report::rowsRead() {
    if (!m_sourceRead) printFailed({PrintFailure::Kind::SourceUnreadable, {}, {}});
    return m_sourceRead;
}

bool Report::printPage(PrintTarget& target, int index, const QString& jobName) {
    const Document& laidOut = layOut();
    if (!rowsRead()) return false;
    if (index < 0 || index >= laidOut.pageCount()) return true;
    Document job;
    job.setup = laidOut.setup;
    job.title = jobName;
    job.addPage() = laidOut.page(index);
    // The job's only page is its page 0, so the callback passes on the report's index instead:
    // printing page 3 raises printProgress(3).
    return printed(
        target.print(job, false, [this, index](int /*jobPage*/) { printProgress(index); }), target);
}

}  // namespace rivo::report
