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

void applySetup(QPrinter& printer, const PageSetup& setup) {
    const QSizeF portrait = setup.orientation == Orientation::Landscape
                                ? setup.paperSize().transposed()
                                : setup.paperSize();
    if (setup.paper != PaperKind::PrinterDefault) {
        const QPageSize size = setup.paper == PaperKind::A4
                                   ? QPageSize(QPageSize::A4)
                                   : QPageSize(portrait / kTwipsPerPoint, QPageSize::Point,
                                               QString(), QPageSize::ExactMatch);
        printer.setPageSize(size);
    }
    printer.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, setup.copies));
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

bool QtPrintTarget::print(const Document& pages, bool prompt,
                          const std::function<void(int)>& pagePrinted) {
    // A run whose pages were all removed prints nothing and asks for no printer: a painter
    // opened on the printer would still send it one blank sheet.
    if (pages.isEmpty()) return true;
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        prompt = true;
    }
    applySetup(*m_printer, pages.setup);
    // The job's name in the printer queue (ledger cards print one named job per card).
    m_printer->setDocName(pages.title);
    if (prompt) {
        QPrintDialog dialog(m_printer.get());
        if (dialog.exec() != QDialog::Accepted) return false;
        m_chosenFile = m_printer->outputFileName();
        m_jobsSinceDialog = 0;
    }
    if (!m_chosenFile.isEmpty())
        m_printer->setOutputFileName(JobOutputFile(m_chosenFile, ++m_jobsSinceDialog));
    QPainter painter;
    if (!painter.begin(m_printer.get())) return false;
    const double scale = twipScale(m_printer->resolution());
    PagePainter painted;
    for (int p = 0; p < pages.pageCount(); ++p) {
        if (p > 0) m_printer->newPage();
        painter.save();
        painter.scale(scale, scale);
        painted.paint(painter, pages.page(p));
        painter.restore();
        if (pagePrinted) pagePrinted(p);
    }
    painter.end();
    return true;
}

}  // namespace rivo::report
