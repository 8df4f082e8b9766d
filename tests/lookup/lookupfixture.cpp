/*
 * Registers the lookup libraries for a test and works their modal dialogs from inside the dialogs'
 * own event loop. A test hands withDialog a script and a call that opens the dialog; the script
 * then uses the other helpers, which find controls by object name. A control that is not found is
 * recorded as a test failure.
 */
#include "lookupfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/lookuplibraries.h"

namespace rivo::test {

namespace {

template <typename T>
T* child(QDialog& dialog, const char* name) {
    T* w = dialog.findChild<T*>(QString::fromUtf8(name));
    if (!w) ADD_FAILURE() << "no control " << name;
    return w;
}

}  // namespace

// tc is declared before m_registryFile in the class and so is built first; the initializer needs
// its program folder.
LookupFixture::LookupFixture() : m_registryFile(registerLookupLibraries(tc.programFolder())) {}

void LookupFixture::unregisterLibrary(const char* name) {
    registerLookupLibrary(tc.programFolder(), name, false);
}

void LookupFixture::withDialog(const std::function<void(QDialog&)>& script,
                               const std::function<void()>& showing) {
    // Queued before showing() because that call blocks: the timer fires in the modal dialog's
    // event loop. The script is captured by value, as it runs later.
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        script(*dialog);
        // An ASSERT that fails inside a script leaves only the script, with the dialog still open.
        // Rejecting it ends the modal loop, so the test fails and does not hang.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            dialog->reject();
        }
    });
    showing();
}

// The kana buttons share the object name cmd50 and differ by their index property. The index is
// needed where two buttons have the same caption.
QPushButton* LookupFixture::kanaButton(QDialog& dialog, int index) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>(QStringLiteral("cmd50")))
        if (b->property("index").toInt() == index) return b;
    ADD_FAILURE() << "no kana button " << index;
    return nullptr;
}

QPushButton* LookupFixture::kanaButton(QDialog& dialog, const QString& caption) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>(QStringLiteral("cmd50")))
        if (b->text() == caption) return b;
    ADD_FAILURE() << "no kana button " << caption.toStdString();
    return nullptr;
}

void LookupFixture::click(QDialog& dialog, const char* name) {
    if (auto* b = child<QAbstractButton>(dialog, name)) b->click();
}

// Keys go to the focused control, as from a keyboard, and to the dialog itself when nothing has
// the focus.
void LookupFixture::key(QDialog& dialog, int key) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key(key));
}

// Replaces the whole text at once, without key events.
void LookupFixture::type(QDialog& dialog, const char* name, const QString& text) {
    QWidget* w = child<QWidget>(dialog, name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
}

QTableView& LookupFixture::grid(QDialog& dialog, const char* name) {
    return *child<QTableView>(dialog, name);
}

QStringList LookupFixture::column(QDialog& dialog, const char* gridName, int col) {
    QStringList texts;
    QAbstractItemModel* m = grid(dialog, gridName).model();
    for (int r = 0; r < m->rowCount(); ++r) texts << m->index(r, col).data().toString();
    return texts;
}

void LookupFixture::pickRow(QDialog& dialog, const char* gridName, int row) {
    QTableView& g = grid(dialog, gridName);
    g.setCurrentIndex(g.model()->index(row, 1));
}

void LookupFixture::doubleClickRow(QDialog& dialog, const char* gridName, int row) {
    QTableView& g = grid(dialog, gridName);
    const QRect cell = g.visualRect(g.model()->index(row, 1));
    // An item view treats a double click as a plain press unless the same cell was pressed before,
    // hence the single click first. Both go to the viewport, which receives an item view's mouse
    // events.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
}

void LookupFixture::screenshot(QDialog& dialog, const QString& name) {
    const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) dialog.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace rivo::test
