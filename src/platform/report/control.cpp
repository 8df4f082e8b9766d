#include "platform/report/control.h"

#include <utility>

#include "platform/report/valueformat.h"

namespace rivo::report {

Control::Control(Kind kind, QString name, QRectF box)
    : box(box), m_kind(kind), m_name(std::move(name)), m_designBox(box) {
    font.face = QStringLiteral("ＭＳ Ｐゴシック");
}

void Control::setValue(const QVariant& value) {
    m_value = value;
    text = value.isValid() && !value.isNull() ? value.toString() : QString();
    m_textOfValue = text;
}

QString Control::printedText() const {
    // A handler that replaced the text after the row was read prints its own text.
    const QVariant source = (m_value.isValid() && text == m_textOfValue) ? m_value : QVariant(text);
    QString out = formatValue(outputFormat, source);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

}  // namespace rivo::report
