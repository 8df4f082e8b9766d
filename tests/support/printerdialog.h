#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <optional>
#include <utility>

namespace rivo::test {

// Answers the next printer dialog as an operator printing to a file does: the file name in
// its file box, then the dialog's own accept, which puts the dialog's choices on the printer.
// An empty path takes the printer the dialog offers.
inline void answerPrinterDialog(const QString& path) {
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!path.isEmpty()) {
            // The file entry stands last in the printer list, after any queue a cupsd offers,
            // so no test ever sends a job to a real printer.
            if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                file->setText(path);
        }
        dialog->accept();
    });
}

// What an operator does in the printer dialog before printing to a queue: the printer ("name" or
// "name/instance"; empty: the one the dialog offers), then 印刷部数 and collation where set. The
// dialog's offered copies are kept in `offeredCopies`.
struct PrinterDialogAnswer {
    QString printer;
    int copies = 0;  // 0: as offered
    std::optional<bool> collate;
    int* offeredCopies = nullptr;
};

inline void answerPrinterDialog(const PrinterDialogAnswer& answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (!answer.printer.isEmpty())
            if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->findText(answer.printer));
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (copies && answer.offeredCopies) *answer.offeredCopies = copies->value();
        if (copies && answer.copies > 0) copies->setValue(answer.copies);
        if (auto* collate = dialog->findChild<QCheckBox*>(QStringLiteral("collate")))
            if (answer.collate) collate->setChecked(*answer.collate);
        dialog->accept();
    });
}

// What pdfinfo says of a PDF ("" when it cannot run).
inline QString pdfInfo(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

// pdfinfo's page size of a PDF in whole points ("595 x 421"; "" when unreadable) and its
// document title.
inline std::pair<QString, QString> pdfPageSizeAndTitle(const QString& pdf) {
    const QString out = pdfInfo(pdf);
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(out);
    const auto title = QRegularExpression(R"(Title:\s+(.*)\n)").match(out);
    if (!size.hasMatch()) return {};
    return {QStringLiteral("%1 x %2")
                .arg(qRound(size.captured(1).toDouble()))
                .arg(qRound(size.captured(2).toDouble())),
            title.captured(1).trimmed()};
}

// pdfinfo's page count of a PDF; 0 when unreadable.
inline int pdfPageCount(const QString& pdf) {
    return QRegularExpression(R"(Pages:\s+(\d+))").match(pdfInfo(pdf)).captured(1).toInt();
}

}  // namespace rivo::test
