#include "platform/widgets/numberbox.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "platform/text/numberformat.h"
#include "platform/widgets/beep.h"

namespace rivo::widgets {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9,]*\\.?[0-9]*")), this));
}

void NumberBox::setRange(Money min, Money max) {
    m_min = min;
    m_max = max;
    if (m_value) setValue(m_value);
}

void NumberBox::setDisplayPattern(const QString& pattern) {
    m_pattern = pattern;
    showValue();
}

int NumberBox::decimals() const {
    const qsizetype dot = m_pattern.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(m_pattern.size() - dot - 1);
}

void NumberBox::setValue(std::optional<Money> value) {
    if (value) value = std::clamp(*value, m_min, m_max);
    const bool changed = value != m_value;
    m_value = value;
    showValue();
    if (changed) Q_EMIT valueChanged();
}

void NumberBox::showValue() {
    if (!m_value) {
        setText({});
        return;
    }
    if (hasFocus()) {
        setText(m_value->toPlainString());
        return;
    }
    // A pattern such as "#,###" shows 0 as empty; the value stays 0, not empty.
    setText(text::formatNumber(*m_value, m_pattern));
}

void NumberBox::commitTyped() {
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        setValue(std::nullopt);
        return;
    }
    const std::optional<Money> parsed = Money::parse(typed);
    std::int64_t step = Money::kScale;
    for (int i = 0; i < decimals(); ++i) step /= 10;
    if (!parsed || *parsed < m_min || *parsed > m_max || parsed->raw() % step != 0) {
        beep();
        showValue();
        return;
    }
    setValue(parsed);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    showValue();
    selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    commitTyped();
    QLineEdit::focusOutEvent(event);
    showValue();
    Q_EMIT left();
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commitTyped();
    QLineEdit::keyPressEvent(event);
}

}  // namespace rivo::widgets
