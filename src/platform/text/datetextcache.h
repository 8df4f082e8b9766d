#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

namespace rivo::text {

// The texts of dates in one format, kept from one use to the next: a list shows the same few
// hundred dates read after read, and an era date costs a calendar look-up. Bounded; a new
// format starts it afresh.
class DateTextCache {
public:
    // `date` as formatDate writes it in `format`, in UTF-8; null where formatDate gives none.
    QByteArray utf8(const QDate& date, const QString& format);

private:
    static constexpr qsizetype kMaxTexts = 20000;
    QString m_format;
    QHash<qint64, QByteArray> m_texts;
};

}  // namespace rivo::text
