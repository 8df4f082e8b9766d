#pragma once

#include <QComboBox>

namespace rivo::widgets {

class TextEntryValidator;

// A combo whose text may stand outside its list (a stored value no longer listed stays
// shown). As a pick-only combo it swallows typed characters (Backspace, input-method
// commits, paste, middle-click paste and drop included) and, separately, the Delete key. Refilling
// the list empties the text.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Both switches on: the pick-only combo of the fixed lists.
    void setPickOnly(bool on);
    void setSwallowCharacters(bool on);
    void setSwallowDelete(bool on);
    // Only digits may be typed, pasted or committed; a program step may still show any text.
    void setDigitsOnly(bool on);

    void setItems(const QStringList& items);
    QString text() const { return currentText(); }
    void setText(const QString& text);

Q_SIGNALS:
    // Every key that reaches the combo, before it is handled; also swallowed ones.
    void keyDown(int key);
    // A character typed and taken.
    void characterTyped(const QString& text);
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_swallowChars = false;
    bool m_swallowDelete = false;
    TextEntryValidator* m_validator;
};

}  // namespace rivo::widgets
