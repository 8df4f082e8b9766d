#include "platform/types/dbdatetime.h"

namespace rivo {

QString toDbDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString toDbDateTime(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    // Written by hand for the years a ledger holds: every step binds several of these.
    if (!dateTime.isValid() || d.year() < 1 || d.year() > 9999)
        return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QTime t = dateTime.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             t.hour(), t.minute(), t.second());
}

QString toDbDateTime(const QDate& date, const QTime& time) {
    return toDbDateTime(QDateTime(date, time));
}

QTime clockTime(QStringView text, bool secondsOptional) {
    // Read by hand: Qt's format parser costs more than the rest of a slip's date handling.
    int parts[3] = {0, 0, 0};
    int count = 0, digits = 0;
    for (const QChar c : text) {
        if (c == u':') {
            if (digits == 0 || ++count > 2) return {};
            digits = 0;
        } else if (c >= u'0' && c <= u'9' && digits < 2) {
            parts[count] = parts[count] * 10 + (c.unicode() - u'0');
            ++digits;
        } else {
            return {};
        }
    }
    if (digits == 0 || count < (secondsOptional ? 1 : 2)) return {};
    return QTime(parts[0], parts[1], parts[2]);
}

std::optional<QDateTime> fromDbDateTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    QString s = value.toString().trimmed();
    s.replace(u'/', u'-');
    s.replace(u'T', u' ');
    const QStringList parts = s.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return std::nullopt;
    const QStringList ymd = parts[0].split(u'-');
    if (ymd.size() != 3) return std::nullopt;
    const QDate d(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
    if (!d.isValid()) return std::nullopt;
    QTime t(0, 0);
    if (parts.size() > 1) {
        t = clockTime(parts[1], false);
        if (!t.isValid()) return std::nullopt;
    }
    return QDateTime(d, t);
}

std::optional<QDate> fromDbDate(const QVariant& value) {
    const auto dt = fromDbDateTime(value);
    if (!dt) return std::nullopt;
    return dt->date();
}

QVariant dbDateOrNull(const std::optional<QDate>& date) {
    if (!date || !date->isValid()) return QVariant();
    return toDbDate(*date);
}

}  // namespace rivo
