#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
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
