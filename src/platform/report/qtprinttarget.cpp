#include "platform/report/qtprinttarget.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QTemporaryFile>
#include <algorithm>

#include "platform/report/cupsqueue.h"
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

// The printer dialog's choices for a queue (its properties page: pages per sheet, page ranges,
// the queue's own options), as Qt's print engine keeps them: name and value in turn.
const QPrintEngine::PrintEnginePropertyKey kCupsOptionsKey =
    QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A job's options as `lp -d queue` would send them: the options saved for the queue (or its
// instance), then the form's paper and what the printer dialog chose on top. Copies, collation
// and sides count as chosen when the run asks for them or the operator changed them in the
// dialog; left as the dialog offered them, a saved value stands.
CupsOptions jobOptions(QPrinter& printer, const DialogChoices& chosen, const CupsOptions& saved) {
    CupsOptions options = saved;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.removeIf(
            [&name](const auto& o) { return o.first.compare(name, Qt::CaseInsensitive) == 0; });
        options.append(std::pair(name, value));
    };
    const auto isSaved = [&saved](const char* name) {
        return std::any_of(saved.begin(), saved.end(), [name](const auto& o) {
            return o.first.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
    const int copies = printer.copyCount();
    if (chosen.copies || (copies > 1 && !isSaved("copies")))
        add("copies", QByteArray::number(copies));
    const bool collate = printer.collateCopies();
    if (copies > 1 && (collate || chosen.collate) && (chosen.collate || !isSaved("Collate")))
        add("Collate", collate ? "True" : "False");
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    if (chosen.sides || !isSaved("sides")) {
        switch (printer.duplex()) {
            case QPrinter::DuplexNone:
                add("sides", "one-sided");
                break;
            case QPrinter::DuplexAuto:
                add("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
                break;
            case QPrinter::DuplexLongSide:
                add("sides", "two-sided-long-edge");
                break;
            case QPrinter::DuplexShortSide:
                add("sides", "two-sided-short-edge");
                break;
        }
    }
    if (landscape) add("landscape", "");
    // The dialog always names its pages per sheet; left at one a sheet, a saved value stands.
    const QStringList properties = printer.printEngine()->property(kCupsOptionsKey).toStringList();
    for (int i = 0; i + 1 < properties.size(); i += 2) {
        const QByteArray name = properties[i].toUtf8();
        const QByteArray value = properties[i + 1].toUtf8();
        const bool asOffered = (name == "number-up" && value == "1") ||
                               (name == "number-up-layout" && value == "lrtb");
        if (!asOffered || !isSaved(name.constData())) add(name, value);
    }
    return options;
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
    m_failure = {};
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
    // The run's own copies (a list screen's 印刷部数) are what the dialog offers; what it
    // chose then holds for every job of the run. A print without a dialog that asks for other
    // copies than the dialog was offered belongs to another run and gets its own.
    const int copies = std::max(1, pages.setup.copies);
    if (prompt || copies != m_offeredCopies) m_printer->setCopyCount(copies);
    // The job's name in the printer queue (ledger cards print one named job per card).
    m_printer->setDocName(pages.title);
    if (prompt) {
        const bool collate = m_printer->collateCopies();
        const QPrinter::DuplexMode duplex = m_printer->duplex();
        QPrintDialog dialog(m_printer.get());
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        m_offeredCopies = copies;
        m_chosen = {copies > 1 || m_printer->copyCount() != copies,
                    m_printer->collateCopies() != collate, m_printer->duplex() != duplex};
        m_chosenFile = m_printer->outputFileName();
        m_fileJobTitle = pages.title;
        m_jobsSinceDialog = 0;
    } else if (copies != m_offeredCopies) {
        m_offeredCopies = copies;
        m_chosen.copies = copies > 1;
    }
    if (!m_chosenFile.isEmpty())
        m_printer->setOutputFileName(JobOutputFile(m_chosenFile, ++m_jobsSinceDialog));
    applyPaper(*m_printer, pages.setup);
    const bool toQueue =
        m_printer->outputFormat() == QPrinter::NativeFormat && !m_printer->printerName().isEmpty();
    const PrintOutcome outcome = toQueue ? printToQueue(pages) : printHere(pages);
    // A queue that refused the job (or is gone) is not kept: the next print asks for a printer,
    // also one that would not show the dialog (a ledger card's).
    if (m_failure.kind == PrintFailure::Kind::QueueRefused) m_printer.reset();
    if (outcome != PrintOutcome::Printed) return outcome;
    // Only now has the job been taken: a receipt number is used up by a page that printed.
    if (pagePrinted)
        for (int p = 0; p < pages.pageCount(); ++p) pagePrinted(p);
    return PrintOutcome::Printed;
}

PrintOutcome QtPrintTarget::printHere(const Document& pages) {
    if (!paintPages(*m_printer, pages, m_printer->resolution()) ||
        m_printer->printerState() == QPrinter::Error)
        return PrintOutcome::Failed;
    return PrintOutcome::Printed;
}

PrintOutcome QtPrintTarget::printToQueue(const Document& pages) {
    const QString queue = m_printer->printerName();
    // A queue that refuses jobs (or is gone) is told before anything is drawn.
    const CupsAnswer ready = CheckCupsQueue(queue);
    if (!ready.accepted) return refused(queue, ready);
    // Drawn as Qt's own CUPS engine draws a job: a PDF of the dialog's paper and colour mode.
    QTemporaryFile job(QDir(QDir::tempPath()).filePath(QStringLiteral("rivo-job-XXXXXX.pdf")));
    if (!job.open()) return PrintOutcome::Failed;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(job.fileName());
    pdf.setPageLayout(m_printer->pageLayout());
    pdf.setFullPage(true);
    pdf.setColorMode(m_printer->colorMode());
    pdf.setDocName(pages.title);
    pdf.setCreator(QStringLiteral("Rivo"));
    if (!paintPages(pdf, pages, pdf.resolution()) || pdf.printerState() == QPrinter::Error)
        return PrintOutcome::Failed;
    const CupsAnswer sent =
        SubmitCupsJob(queue, job.fileName(), pages.title,
                      jobOptions(*m_printer, m_chosen, SavedCupsOptions(queue)));
    if (!sent.accepted) return refused(queue, sent);
    return PrintOutcome::Printed;
}

PrintOutcome QtPrintTarget::refused(const QString& queue, const CupsAnswer& answer) {
    m_failure = {PrintFailure::Kind::QueueRefused, queue, answer.reason, answer.refusal};
    return PrintOutcome::Failed;
}

}  // namespace rivo::report
