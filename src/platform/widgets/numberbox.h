#pragma once

#include <QLineEdit>
#include <optional>

#include "platform/types/money.h"

namespace rivo::widgets {

// Number input with a range and a display pattern. Empty is its own state (no value),
// distinct from 0: a screen can tell "not entered" from "nought".
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    void setRange(Money min, Money max);
    Money minimum() const { return m_min; }
    Money maximum() const { return m_max; }
    // "##,###,##0", "####0", "#,###", "##", "0.00"; the decimals of the pattern are the
    // decimals the box accepts.
    void setDisplayPattern(const QString& pattern);
    QString displayPattern() const { return m_pattern; }

    std::optional<Money> value() const { return m_value; }
    [[nodiscard]] bool isEmpty() const { return !m_value.has_value(); }
    std::int64_t wholeValue() const { return m_value ? m_value->wholeYen() : 0; }
    // The exact value as plain text ("10140.75"), the empty text when empty: what a step
    // stores, where text() is what the pattern shows.
    QString valueText() const { return m_value ? m_value->toPlainString() : QString(); }
    // A value outside the range is pulled to its nearer end.
    void setValue(std::optional<Money> value);
    void setValue(std::int64_t whole) { setValue(Money::fromYen(whole)); }
    void clearValue() { setValue(std::nullopt); }

Q_SIGNALS:
    void valueChanged();
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int decimals() const;
    void commitTyped();
    void showValue();

    Money m_min = Money::fromYen(-999999999);
    Money m_max = Money::fromYen(999999999);
    QString m_pattern = QStringLiteral("#,##0");
    std::optional<Money> m_value;
};

}  // namespace rivo::widgets
