#pragma once

#include <QString>

namespace rivo::text {

// Text entering the program (typed, pasted, dropped, bound into a statement) with every
// unpaired UTF-16 surrogate replaced by U+FFFD. Left as it is, a lone high half is taken
// together with whatever follows it when the text is converted or stored, and the next
// character is lost. Well-formed text comes back unchanged, without a copy.
QString replaceLoneSurrogates(const QString& text);

}  // namespace rivo::text
