#pragma once

#include <QFont>
#include <QString>

#include "platform/report/drawitem.h"

namespace rivo::report {

// The Windows Japanese faces the designs name, drawn with the IPA faces of the same metrics:
// ＭＳ ゴシック → IPAGothic, ＭＳ Ｐゴシック → IPAPGothic, ＭＳ 明朝 → IPAMincho,
// ＭＳ Ｐ明朝 → IPAPMincho. Any other face, or a stand-in that is not installed, keeps the
// face as named. Pages map faces here, item by item, so a PDF names the face it embeds;
// widgets get the same stand-ins from the substitutions main() registers.
QString printFace(const QString& designFace);

// The QFont that draws `style` on a device of 1,440 × `scale` units per inch (at scale 1 one
// unit is a twip).
QFont twipFont(const FontStyle& style, double scale = 1.0);

}  // namespace rivo::report
