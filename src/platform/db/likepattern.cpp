#include "platform/db/likepattern.h"

namespace rivo::db {

QString escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

QString likeContains(const QString& text) { return u'%' + escapeLike(text) + u'%'; }

QString likeStartsWith(const QString& text) { return escapeLike(text) + u'%'; }

}  // namespace rivo::db
