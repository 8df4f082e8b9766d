#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace rivo::test {

// What the operator types in one go: characters (Japanese ones too, as an input method
// commits them) and keys with modifiers.
//   Keys() << "牛乳" << Qt::Key_Return << Qt::Key_Tab << "2.5"
class Keys {
public:
    struct Key {
        Qt::Key key = Qt::Key_unknown;  // Key_unknown: `ch` is a character
        Qt::KeyboardModifiers modifiers;
        QChar ch;
    };
    Keys& operator<<(const QString& text);
    Keys& operator<<(const char* text) { return *this << QString::fromUtf8(text); }
    Keys& operator<<(Qt::Key key) { return press(key); }
    Keys& press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // This script `times` times over.
    Keys repeated(int times) const;
    const QList<Key>& keys() const { return m_keys; }

private:
    QList<Key> m_keys;
};

// Maps the keyboard of the private X server for the harness; call before QApplication.
void prepareKeyboard();

// Sends `keys` as key presses and releases through the X server (XTest) to whatever window
// holds the focus, all at once with no pause between them, then waits until the program has
// handled every one of them and what they posted for later. Characters not on the keyboard
// (kana, kanji) are put on spare key codes first; the program then reads them as a key whose
// text is the character, in order with every other key.
void typeAhead(const Keys& keys);

// Sends `keys` that open a modal dialog (a lookup behind F3), waits until the dialog holds the
// focus and runs `inDialog` on it there (it types into the dialog and must close it), then waits
// until the window below has the focus back and has handled everything.
void typeAheadIntoDialog(const Keys& keys, const std::function<void(QWidget& dialog)>& inDialog);
// The same for a click on `widget` at `pos` that opens the dialog.
void clickIntoDialog(QWidget* widget, QPoint pos,
                     const std::function<void(QWidget& dialog)>& inDialog);

// Clicks `button` at `pos` of `widget` through the X server and waits until it was handled.
void clickAt(QWidget* widget, QPoint pos, Qt::MouseButton button);

// Asks the window manager to close `window`, as its title bar's × does, and waits until the
// window has been asked; false when no close request reached it.
bool closeFromTitleBar(QWidget* window);

}  // namespace rivo::test
