#pragma once

#include <QLineEdit>

namespace rivo::widgets {

// One-line text input. The limit counts Shift-JIS bytes or characters as the screen's
// field needs; typing or pasting past it is refused, so a stored field never overflows.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    enum class LimitUnit { Bytes, Characters };

    explicit TextBox(QWidget* parent = nullptr);

    // 0 means no limit.
    void setMaxLength(int limit, LimitUnit unit = LimitUnit::Bytes);
    int maxLengthLimit() const { return m_limit; }
    // Only the digits 0-9 may be typed (slip numbers, codes).
    void setDigitsOnly(bool on);

    // Text colour; red marks a slip number that belongs to another screen.
    void setForeColor(const QColor& color);
    QColor foreColor() const;

    // Whether `text` may stand in the box under its rules.
    [[nodiscard]] bool accepts(const QString& text) const;
    // How the box was last left (at left()): a click elsewhere, Tab, Enter's move …
    [[nodiscard]] Qt::FocusReason leftBy() const { return m_leftBy; }

Q_SIGNALS:
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_limit = 0;
    LimitUnit m_unit = LimitUnit::Bytes;
    bool m_digitsOnly = false;
    Qt::FocusReason m_leftBy = Qt::OtherFocusReason;
};

}  // namespace rivo::widgets
