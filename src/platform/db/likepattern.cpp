/*
 * Cuts the typed text to the field's length, escapes it, and adds the open ends; the cut comes
 * first so that added backslashes don't count as characters.
 */
#include "platform/db/likepattern.h"

#include "platform/text/characterleft.h"

namespace rivo::db {

QString escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // The backslash is escaped too, being the escape character: 5%_a becomes 5\%\_a.
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

QString likeContains(const QString& text, int fieldLength) {
    return u'%' + escapeLike(text::characterLeft(text, fieldLength)) + u'%';
}

QString likeStartsWith(const QString& text, int fieldLength) {
    return escapeLike(text::characterLeft(text, fieldLength)) + u'%';
}

}  // namespace rivo::db
