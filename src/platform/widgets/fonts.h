#pragma once

#include <QFont>
#include <QString>

namespace rivo::widgets {

// The Windows Japanese faces the layouts name, and the IPA faces of the same metrics that
// stand in for them.
inline constexpr char16_t kGothic[] = u"ＭＳ ゴシック";
inline constexpr char16_t kPGothic[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t kMincho[] = u"ＭＳ 明朝";
inline constexpr char16_t kPMincho[] = u"ＭＳ Ｐ明朝";

// Registers the substitutions once at start-up; layouts then name the faces as drawn.
void registerFontSubstitutions();

// A face by its layout name at a point size (11.25, 9.75 … as the layouts give them).
QFont layoutFont(const char16_t* face, double pointSize, bool bold = false);

}  // namespace rivo::widgets
