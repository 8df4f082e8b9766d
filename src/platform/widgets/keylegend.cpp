/*
 * Shows the key names as plain text, so a character such as "<" is not read as markup.
 */
#include "platform/widgets/keylegend.h"

#include "platform/widgets/fonts.h"

namespace rivo::widgets {

KeyLegend::KeyLegend(const QString& keys, QWidget* parent) : QLabel(keys, parent) {
    setFont(layoutFont(kPGothic, 9.75));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace rivo::widgets
