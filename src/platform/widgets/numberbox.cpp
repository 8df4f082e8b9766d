/*
 * Holds an optional amount apart from the text on show, which is plain while the box has the focus
 * and follows the pattern otherwise. Typed text is read by commitTyped(), on Enter and when the
 * focus goes; a refused entry leaves the value as it was. Accepted entries and values from the
 * program both end in setValue(), which clamps, redraws and emits valueChanged() only on a real
 * change.
 */
#include "platform/widgets/numberbox.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "platform/text/numberformat.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/inputnotice.h"

namespace rivo::widgets {

namespace {
const QRegularExpression kNumberCharacters(QStringLiteral("[-0-9,.]*"));
}  // namespace

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Unfinished input such as a lone "-" passes here; commitTyped() judges the whole.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9,]*\\.?[0-9]*")), this));
}

// `min` must not exceed `max`, as std::clamp requires. A held value is set again to fit: 150 under
// a new maximum of 100 becomes 100 and emits valueChanged().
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
    // "0.00" has 4 characters and its dot at 1, giving 4 - 1 - 1 = 2.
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
    QString refusal;
    // A typed number out of range is refused before setValue() could clamp it without a word.
    if (!parsed)
        refusal = QStringLiteral("%1 は数値になりません。").arg(typed);
    else if (*parsed < m_min || *parsed > m_max)
        refusal = QStringLiteral("%1 から %2 までの数値が入ります。")
                      .arg(m_min.toPlainString(), m_max.toPlainString());
    else if (!text::fitsDecimals(*parsed, decimals()))
        refusal = text::DecimalsRefusal(decimals());
    if (!refusal.isEmpty()) {
        beep();
        showValue();
        showInputNotice(this, refusal + QStringLiteral("前の値のままです。"));
        return;
    }
    setValue(parsed);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The plain text must be in place before selectAll(), since setText() drops the selection.
    showValue();
    selectAll();
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    // Committed first, so that a handler of left() reads the new value.
    commitTyped();
    QLineEdit::focusOutEvent(event);
    showValue();
    Q_EMIT left();
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    // Enter still goes on to QLineEdit afterwards, as its text is a control character.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commitTyped();
    if (refusesTyped(event->text(), kNumberCharacters)) {
        beep();
        showInputNotice(this, QStringLiteral("数字のほかは入りません。"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace rivo::widgets
