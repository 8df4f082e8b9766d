/*
 * Keeps the accepted time apart from the typed text, which is read when the focus leaves. Empty
 * text clears the value, a valid time replaces it, and other text beeps and gives way to the last
 * accepted time.
 */
#include "platform/widgets/timebox.h"

#include <QRegularExpression>

#include "platform/widgets/beep.h"

namespace rivo::widgets {

TimeBox::TimeBox(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TimeBox::setValue(std::optional<QTime> time) {
    if (time && !time->isValid()) time.reset();
    const bool changed = time != m_value;
    m_value = time;
    // Runs for an equal value too, so a retyped 930 still turns into 09:30.
    showValue();
    if (changed) Q_EMIT valueChanged();
}

void TimeBox::showValue() {
    setText(m_value ? m_value->toString(QStringLiteral("HH:mm")) : QString());
}

void TimeBox::commitTyped() {
    const QString typed = text().normalized(QString::NormalizationForm_KC).trimmed();
    if (typed.isEmpty()) {
        setValue(std::nullopt);
        return;
    }
    // Without colons 930 splits into 9 and 30, and 12345 into 1, 23 and 45.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):?(\\d{2})(?::?(\\d{2}))?$"));
    const auto m = form.match(typed);
    const QTime time = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                                            m.captured(3).isEmpty() ? 0 : m.captured(3).toInt())
                                    : QTime();
    if (!time.isValid()) {
        beep();
        showValue();
        return;
    }
    setValue(time);
}

void TimeBox::focusOutEvent(QFocusEvent* event) {
    // Comes before left(), so its receivers find the settled value.
    commitTyped();
    QLineEdit::focusOutEvent(event);
    Q_EMIT left();
}

}  // namespace rivo::widgets
