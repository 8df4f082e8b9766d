#include "platform/types/dbdatetime.h"

namespace rivo {

QString toDbDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString toDbDateTime(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString toDbDateTime(const QDate& date, const QTime& time) {
    return toDbDateTime(QDateTime(date, time));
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
        t = QTime::fromString(parts[1], QStringLiteral("H:m:s"));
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
