/*
 * Cuts a text after whole characters, walking its UTF-16 units.
 */
#include "platform/text/characterleft.h"

namespace rivo::text {

QString characterLeft(const QString& text, int count) {
    qsizetype end = 0;
    for (int taken = 0; taken < count && end < text.size(); ++taken) {
        // A lone surrogate counts as one character.
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

}  // namespace rivo::text
