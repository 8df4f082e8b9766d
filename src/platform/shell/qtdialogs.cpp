/*
 * Answers the dialog seam with Qt's own modal dialogs. The file dialogs translate the caller's
 * filter and start folder into Qt's forms, and turn the chosen path back into native separators.
 * The progress dialog is the one piece of state: it lives in m_progress from a copy's first report
 * to its last, or until the operator stops it.
 */
#include "platform/shell/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>

#include "platform/widgets/buttontexts.h"

namespace rivo::shell {

QtDialogs::QtDialogs() = default;
// Defined here, where QProgressDialog is a complete type, because the unique_ptr has to delete it.
QtDialogs::~QtDialogs() = default;

QString QtDialogs::startFolder(const QString& initialDir) {
    static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    // "c:", "c:\" and "C:/" count as drive roots; a folder below the root is used as given.
    if (initialDir.isEmpty() || driveRoot.match(initialDir).hasMatch()) return QDir::homePath();
    return initialDir;
}

QString QtDialogs::qtFilter(const QString& filter, int index, QString* selected) {
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList pairs;
    // Stepping by pairs ignores the empty piece after the closing "|": "A|*.a;*.b|" splits in
    // three and gives the one pair "A (*.a *.b)".
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].isEmpty() && items[i + 1].isEmpty()) continue;
        // Qt separates the patterns of one filter by blanks, not semicolons.
        const QString pattern = QString(items[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        pairs << QStringLiteral("%1 (%2)").arg(items[i], pattern);
    }
    // The index counts the pairs kept, not the empty ones skipped above; out of range, *selected
    // is left alone.
    if (selected && index >= 1 && index <= pairs.size()) *selected = pairs[index - 1];
    return pairs.join(QStringLiteral(";;"));
}

bool QtDialogs::saveFile(FileDialogInfo& info) {
    QString selected;
    const QString filter = qtFilter(info.Filter, info.FilterIndex, &selected);
    // An absolute DefaultName wins over the start folder, as filePath() returns it unchanged.
    const QString start = QDir(startFolder(info.InitialDir)).filePath(info.DefaultName);
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), info.Title,
                                                      start, filter, &selected);
    // An empty path means cancel; returning here leaves FilePath untouched.
    if (path.isEmpty()) return false;
    info.FilePath = QDir::toNativeSeparators(path);
    return true;
}

bool QtDialogs::openFile(FileDialogInfo& info) {
    QString selected;
    const QString filter = qtFilter(info.Filter, info.FilterIndex, &selected);
    const QString path = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), info.Title, startFolder(info.InitialDir), filter, &selected);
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
    // Red is the lowest byte: red 255, green 128, blue 0 gives 255 + 128·256 = 33023.
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

bool QtDialogs::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::confirmReplace(const QString& path) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("ファイルの上書きの確認"),
                    QStringLiteral("%1 は既に存在します。\n置き換えますか?")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // Enter keeps the existing file; only an explicit Yes replaces it.
    box.setDefaultButton(QMessageBox::No);
    widgets::setJapaneseButtonTexts(box);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::copyProgress(qint64 done, qint64 total) {
    // Kilobytes keep the bar's range inside an int for any file.
    const int max = int(std::max<qint64>(1, total / 1024));
    // Created on a copy's first report, so the range is set once per copy: 5,000,000 bytes give a
    // maximum of 4882. The maximum is at least 1 because Qt shows a range of 0 to 0 as a busy bar.
    if (!m_progress) {
        m_progress = std::make_unique<QProgressDialog>(QStringLiteral("コピーしています..."),
                                                       QStringLiteral("キャンセル"), 0, max,
                                                       QApplication::activeWindow());
        m_progress->setWindowTitle(QStringLiteral("コピー"));
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(500);
    }
    // On a modal progress dialog setValue() also processes events, which lets a click on cancel
    // arrive; wasCanceled() is therefore asked afterwards.
    m_progress->setValue(int(std::min<qint64>(max, done / 1024)));
    const bool stopped = m_progress->wasCanceled();
    // Dropped at the end or on a stop, so the next copy starts with a new dialog and no old
    // cancel.
    if (stopped || done >= total) m_progress.reset();
    return !stopped;
}

}  // namespace rivo::shell
