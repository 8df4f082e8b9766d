#include "platform/report/qtprinttarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>

#include "platform/report/pagepainter.h"
#include "platform/report/previewwindow.h"
#include "platform/report/twips.h"

namespace rivo::report {

namespace {

// The form's own paper and orientation. Set again after the printer dialog, which puts the
// paper of its own list (the queue's default, or the locale's for a file) on the printer. The
// printer's default paper is a real printer's to choose; a file gets the A4 it is laid out on.
void applyPaper(QPrinter& printer, const PageSetup& setup) {
    const QSizeF portrait = setup.orientation == Orientation::Landscape
                                ? setup.paperSize().transposed()
                                : setup.paperSize();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (setup.paper == PaperKind::Custom)
        printer.setPageSize(QPageSize(portrait / kTwipsPerPoint, QPageSize::Point, QString(),
                                      QPageSize::ExactMatch));
    else if (setup.paper == PaperKind::A4 || toFile)
        printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    printer.setFullPage(true);
}

}  // namespace

QString JobOutputFile(const QString& chosen, int job) {
    if (job <= 1 || chosen.isEmpty()) return chosen;
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-%1").arg(job) + suffix);
}

void QtPrintTarget::preview(const Document& pages) {
    auto* window = new PreviewWindow(pages);
    window->show();
}

PrintOutcome QtPrintTarget::print(const Document& pages, bool prompt,
                                  const std::function<void(int)>& pagePrinted) {
    // A run whose pages were all removed prints nothing and asks for no printer: a painter
    // opened on the printer would still send it one blank sheet.
    if (pages.isEmpty()) return PrintOutcome::Printed;
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        prompt = true;
    }
    // A file was chosen for the jobs of one form's run; another form's job asks where it goes
    // rather than landing beside them.
    if (!m_chosenFile.isEmpty() && pages.title != m_fileJobTitle) prompt = true;
    applyPaper(*m_printer, pages.setup);
    m_printer->setCopyCount(std::max(1, pages.setup.copies));
    // The job's name in the printer queue (ledger cards print one named job per card).
    m_printer->setDocName(pages.title);
    if (prompt) {
        QPrintDialog dialog(m_printer.get());
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        m_chosenFile = m_printer->outputFileName();
        m_fileJobTitle = pages.title;
        m_jobsSinceDialog = 0;
    }
    if (!m_chosenFile.isEmpty())
        m_printer->setOutputFileName(JobOutputFile(m_chosenFile, ++m_jobsSinceDialog));
    applyPaper(*m_printer, pages.setup);
    QPainter painter;
    if (!painter.begin(m_printer.get())) return PrintOutcome::Failed;
    const double scale = twipScale(m_printer->resolution());
    PagePainter painted;
    for (int p = 0; p < pages.pageCount(); ++p) {
        if (p > 0 && !m_printer->newPage()) {
            painter.end();
            return PrintOutcome::Failed;
        }
        painter.save();
        painter.scale(scale, scale);
        painted.paint(painter, pages.page(p));
        painter.restore();
    }
    if (!painter.end() || m_printer->printerState() == QPrinter::Error) return PrintOutcome::Failed;
    // Only now has the job been taken: a receipt number is used up by a page that printed.
    if (pagePrinted)
        for (int p = 0; p < pages.pageCount(); ++p) pagePrinted(p);
    return PrintOutcome::Printed;
}

}  // namespace rivo::report
