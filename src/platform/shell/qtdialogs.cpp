#include "platform/shell/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace rivo::shell {

QString QtDialogs::qtFilter(const QString& filter, int index, QString* selected) {
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].isEmpty() && items[i + 1].isEmpty()) continue;
        const QString pattern = QString(items[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        pairs << QStringLiteral("%1 (%2)").arg(items[i], pattern);
    }
    if (selected && index >= 1 && index <= pairs.size()) *selected = pairs[index - 1];
    return pairs.join(QStringLiteral(";;"));
}

bool QtDialogs::saveFile(FileDialogInfo& info) {
    QString selected;
    const QString filter = qtFilter(info.Filter, info.FilterIndex, &selected);
    const QString start = QDir(info.InitialDir).filePath(info.DefaultName);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), info.Title,
                                                      start, filter, &selected);
    if (path.isEmpty()) return false;
    info.FilePath = QDir::toNativeSeparators(path);
    return true;
}

bool QtDialogs::openFile(FileDialogInfo& info) {
    QString selected;
    const QString filter = qtFilter(info.Filter, info.FilterIndex, &selected);
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), info.Title,
                                                      info.InitialDir, filter, &selected);
    if (path.isEmpty()) return false;
    info.FilePath = QDir::toNativeSeparators(path);
    return true;
}

std::optional<QString> QtDialogs::browseFolder(const QString& prompt) {
    const QString path = QFileDialog::getExistingDirectory(nullptr, prompt, QDir::homePath());
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
}

int QtDialogs::pickColor(int) {
    // No preselection and white custom colours each time, as the layouts' colour choice
    // has always opened.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    const QColor chosen = QColorDialog::getColor(Qt::white, QApplication::activeWindow());
    if (!chosen.isValid()) return -1;
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

bool QtDialogs::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace rivo::shell
