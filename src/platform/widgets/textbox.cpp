/*
 * Passes edits through a validator that first repairs the text and then asks the box whether its
 * digit and length rules allow it. The rules stay in the box and are read at each check, so
 * changing them needs no new validator.
 */
#include "platform/widgets/textbox.h"

#include <QFocusEvent>

#include "platform/text/sjis.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/textentryvalidator.h"

namespace rivo::widgets {

namespace {

// Refuses an edit that breaks the box's rules; QLineEdit then keeps the text it had. The
// rules judge the text as it would stand, its lone surrogates already replaced.
class RuleValidator : public TextEntryValidator {
public:
    explicit RuleValidator(TextBox* box) : TextEntryValidator(box), m_box(box) {}
    State validate(QString& input, int& pos) const override {
        // Rewrites the input in place. The base's own digit rule stays off here, so accepts()
        // refuses full-width digits instead of converting them.
        TextEntryValidator::validate(input, pos);
        return m_box->accepts(input) ? Acceptable : Invalid;
    }

private:
    TextBox* m_box;
};

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Qt's limit counts UTF-16 units, so it stays at its ceiling and accepts() judges the length.
    QLineEdit::setMaxLength(32767);
    setValidator(new RuleValidator(this));
}

void TextBox::setMaxLength(int limit, LimitUnit unit) {
    m_limit = limit;
    m_unit = unit;
}

void TextBox::setDigitsOnly(bool on) {
    m_digitsOnly = on;
    setInputMethodHints(on ? Qt::ImhDigitsOnly : Qt::ImhNone);
    setAttribute(Qt::WA_InputMethodEnabled, !on);
}

bool TextBox::accepts(const QString& text) const {
    if (m_digitsOnly)
        for (QChar c : text)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    if (m_limit <= 0) return true;
    const int length =
        m_unit == LimitUnit::Bytes ? text::sjisLength(text) : int(text.toUcs4().size());
    return length <= m_limit;
}

void TextBox::setForeColor(const QColor& color) { widgets::setForeColor(this, color); }

QColor TextBox::foreColor() const { return palette().color(QPalette::Text); }

void TextBox::focusOutEvent(QFocusEvent* event) {
    // Stored before left() goes out, so its receivers can ask leftBy().
    m_leftBy = event->reason();
    QLineEdit::focusOutEvent(event);
    Q_EMIT left();
}

}  // namespace rivo::widgets
