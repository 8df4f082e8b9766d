/*
 * Looks a date's text up by its Julian day and calls formatDate only on a miss.
 */
#include "platform/text/datetextcache.h"

#include "platform/text/datetext.h"

namespace rivo::text {

QByteArray DateTextCache::utf8(const QDate& date, const QString& format) {
    // The key carries no format, so a new format has to empty the map before the look-up.
    if (format != m_format || m_texts.size() > kMaxTexts) {
        m_texts.clear();
        m_format = format;
    }
    const qint64 day = date.toJulianDay();
    auto found = m_texts.constFind(day);
    if (found == m_texts.cend()) {
        const QString text = formatDate(date, format);
        found = m_texts.insert(day, text.isNull() ? QByteArray() : text.toUtf8());
    }
    return *found;
}

}  // namespace rivo::text
