#pragma once

#include <QFont>
#include <QString>

#include "platform/report/drawitem.h"

namespace rivo::report {

// The Windows Japanese faces the designs name, drawn with the IPA faces of the same metrics:
// ＭＳ ゴシック → IPAGothic, ＭＳ Ｐゴシック → IPAPGothic, ＭＳ 明朝 → IPAMincho,
// ＭＳ Ｐ明朝 → IPAPMincho. Any other face, or a stand-in that is not installed, keeps the
// face as named.
QString printFace(const QString& designFace);

// Registers the four stand-ins with Qt's font substitution, once at start-up, so widgets
// that name a design face get the stand-in too.
void registerFontSubstitutions();

// The QFont that draws `spec` on a device of 1,440 units per inch (one unit a twip).
QFont twipFont(const FontSpec& spec);

}  // namespace rivo::report
