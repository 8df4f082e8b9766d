#include "platform/widgets/textentryvalidator.h"

#include "platform/text/lonesurrogates.h"

namespace rivo::widgets {

// A replacement keeps the text's length, so the cursor stays where it was.
QValidator::State TextEntryValidator::validate(QString& input, int&) const {
    input = text::replaceLoneSurrogates(input);
    if (!m_digitsOnly) return Acceptable;
    for (QChar& c : input) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19)) c = QChar(u'0' + (c.unicode() - 0xFF10));
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
    }
    return Acceptable;
}

}  // namespace rivo::widgets
