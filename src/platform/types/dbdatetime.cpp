#include "platform/types/dbdatetime.h"

#include <utility>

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

QString toDbDateTime(const QDate& date, const QTime& time) {
    return toDbDateTime(QDateTime(date, time));
}

namespace {

// The digits of `s` from `from` for `count` characters; -1 when one is no digit.
int digits(const QString& s, int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The form every stored moment takes, "yyyy-mm-dd hh:mm:ss", read without the general
// parse below (which gives the same for it); nullopt for any other text, which the general
// parse then reads.
std::optional<std::pair<QDate, QTime>> storedForm(const QString& s) {
    if (s.size() != 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' ||
        s[16] != u':')
        return std::nullopt;
    const int fields[] = {digits(s, 0, 4),  digits(s, 5, 2),  digits(s, 8, 2),
                          digits(s, 11, 2), digits(s, 14, 2), digits(s, 17, 2)};
    for (int f : fields)
        if (f < 0) return std::nullopt;
    const QDate d(fields[0], fields[1], fields[2]);
    const QTime t(fields[3], fields[4], fields[5]);
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return std::pair(d, t);
}

// The date and time of a stored value, kept apart: a QDateTime in local time asks the system
// for its time zone each time, which a list of thousands of dates need not pay for.
std::optional<std::pair<QDate, QTime>> dateAndTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime at = value.toDateTime();
        return std::pair(at.date(), at.time());
    }
    if (value.typeId() == QMetaType::QDate) return std::pair(value.toDate(), QTime(0, 0));
    QString s = value.toString();
    if (const auto stored = storedForm(s)) return stored;
    s = s.trimmed();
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
    return std::pair(d, t);
}

}  // namespace

std::optional<QDateTime> fromDbDateTime(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    const auto parts = dateAndTime(value);
    if (!parts) return std::nullopt;
    return QDateTime(parts->first, parts->second);
}

std::optional<QDate> fromDbDate(const QVariant& value) {
    const auto parts = dateAndTime(value);
    if (!parts) return std::nullopt;
    return parts->first;
}

QVariant dbDateOrNull(const std::optional<QDate>& date) {
    if (!date || !date->isValid()) return QVariant();
    return toDbDate(*date);
}

}  // namespace rivo
