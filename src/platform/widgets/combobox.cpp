/*
 * Extends an editable combo with switches that block user input while program steps can still set
 * the text. Input arrives by several routes, so the character switch works through widget
 * attributes, the key and input-method handlers and an event filter on the line edit.
 */
#include "platform/widgets/combobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/widgets/textentryvalidator.h"

namespace rivo::widgets {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), m_validator(new TextEntryValidator(this)) {
    setEditable(true);
    // Enter would otherwise add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setValidator(m_validator);
    // Mouse presses in the text go to the line edit, not to the combo, so only a filter sees them
    // here.
    lineEdit()->installEventFilter(this);
}

void ComboBox::setPickOnly(bool on) {
    setSwallowCharacters(on);
    setSwallowDelete(on);
}

void ComboBox::setSwallowCharacters(bool on) {
    m_swallowChars = on;
    setAttribute(Qt::WA_InputMethodEnabled, !on);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, !on);
    lineEdit()->setAcceptDrops(!on);
    lineEdit()->setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void ComboBox::setSwallowDelete(bool on) { m_swallowDelete = on; }

void ComboBox::setDigitsOnly(bool on) {
    m_validator->setDigitsOnly(on);
    // The hint only advises input methods; the validator does the refusing.
    setInputMethodHints(on ? Qt::ImhDigitsOnly : Qt::ImhNone);
}

void ComboBox::setItems(const QStringList& items) {
    clear();
    addItems(items);
    // Adding to an empty combo selects its first entry, which is undone here.
    setCurrentIndex(-1);
    setEditText({});
}

void ComboBox::setText(const QString& text) {
    const int index = findText(text);
    // Unlisted text leaves the index where it was, so the index need not match the text shown.
    if (index >= 0) setCurrentIndex(index);
    setEditText(text);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyDown(event->key());
    if (m_swallowDelete && event->key() == Qt::Key_Delete) return;
    if (m_swallowChars) {
        const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint();
        // Backspace and the shortcuts carry no printable text and need their own tests. Arrow keys
        // pass, so the list can still be walked.
        if (typing || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste) ||
            event->matches(QKeySequence::Cut))
            return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint())
        Q_EMIT characterTyped(event->text());
    QComboBox::keyPressEvent(event);
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
    if (m_swallowChars) {
        // Accepted without reaching the base class, so the composed text is dropped.
        event->accept();
        return;
    }
    QComboBox::inputMethodEvent(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The middle button pastes the desktop's selection into the text.
    if (m_swallowChars && watched == lineEdit() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true;
    return QComboBox::eventFilter(watched, event);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list also takes the focus, which does not count as leaving the combo.
    if (!view()->isVisible()) Q_EMIT left();
}

}  // namespace rivo::widgets
