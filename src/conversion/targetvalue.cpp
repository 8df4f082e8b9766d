/*
 * Turns a value read from an old file into what a field of a given type holds, or reports that it
 * cannot. toTargetKind settles Null and the unknown type first, then branches on the type: whole
 * numbers, yes/no values and dates already in stored form go through helpers, the rest is turned
 * in place. An empty optional means refusal, while a filled one around an invalid QVariant means
 * Null, so a caller has to tell the two apart. cutText is a separate step that touches only texts.
 */
#include "conversion/targetvalue.h"

#include <QDate>
#include <QString>

#include "platform/text/characterleft.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/decimaltext.h"
#include "platform/types/money.h"

namespace rivo::conversion {

namespace {

// Bool counts as a number here, so a yes/no or floating-point field takes true as 1 without
// reading it as a word.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}

std::optional<DecimalText> decimalOf(const QVariant& v) {
    // Floating-point values are taken first: the next branch goes through toLongLong(), which
    // would lose the fraction of 2.5 before wholeNumber could refuse it.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return DecimalText::fromDouble(v.toDouble());
    if (isNumber(v)) return DecimalText::parse(QString::number(v.toLongLong()));
    return DecimalText::parse(v.toString());
}

std::optional<QVariant> wholeNumber(const QVariant& v, qint64 low, qint64 high) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool: {
            const qint64 n = v.toLongLong();
            if (n < low || n > high) return std::nullopt;
            return QVariant(qlonglong(n));
        }
        default:
            break;
    }
    // Floating-point values and texts are judged in decimal. 2.5 has a fraction and is refused
    // rather than rounded; 300 has none, but is then out of range for a Byte field (0 to 255).
    const auto decimal = decimalOf(v);
    if (!decimal || !decimal->fraction().isEmpty()) return std::nullopt;
    const auto n = decimal->toScaled(0);
    if (!n || *n < low || *n > high) return std::nullopt;
    return QVariant(qlonglong(*n));
}

// A text already in the stored form "yyyy-mm-dd hh:mm:ss" of a real date and time, as the
// old files' readers give every date: taken as it is, or its date part. nullopt otherwise.
std::optional<QVariant> storedDateTime(const QVariant& v, bool dateOnly) {
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QString s = v.toString();
    if (s.size() != 19) return std::nullopt;
    int n[6] = {};
    // Year, month, day, hour, minute and second; the gaps at 4, 7, 10, 13 and 16 are the
    // separators tested after the loop.
    static constexpr int kStart[6] = {0, 5, 8, 11, 14, 17};
    static constexpr int kWidth[6] = {4, 2, 2, 2, 2, 2};
    for (int part = 0; part < 6; ++part) {
        for (int i = kStart[part]; i < kStart[part] + kWidth[part]; ++i) {
            if (s[i] < u'0' || s[i] > u'9') return std::nullopt;
            n[part] = n[part] * 10 + (s[i].unicode() - u'0');
        }
    }
    if (s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' || s[16] != u':')
        return std::nullopt;
    // "2023-02-29 10:00:00" has the right shape but names no real day, so it ends here and
    // toTargetKind hands it to fromDbDateTime.
    if (!QDate::isValid(n[0], n[1], n[2]) || n[3] > 23 || n[4] > 59 || n[5] > 59)
        return std::nullopt;
    return QVariant(dateOnly ? s.left(10) : s);
}

std::optional<QVariant> yesNo(const QVariant& v) {
    // A nonzero number of either sign is yes: -1 and 1 both become 1.
    if (isNumber(v)) return QVariant(qlonglong(v.toDouble() != 0));
    const QString t = v.toString().trimmed().toLower();
    if (t == u"true" || t == u"yes") return QVariant(qlonglong(1));
    if (t == u"false" || t == u"no") return QVariant(qlonglong(0));
    const auto decimal = DecimalText::parse(t);
    if (!decimal) return std::nullopt;
    return QVariant(qlonglong(!decimal->isZero()));
}

}  // namespace

std::optional<QVariant> toTargetKind(const QVariant& value, std::optional<db::FieldType> type,
                                     bool dateOnly) {
    if (!value.isValid() || value.isNull()) return QVariant();
    if (!type) return value;
    switch (*type) {
        case db::FieldType::Text:
        case db::FieldType::Memo:
            if (value.typeId() == QMetaType::Double) {
                const auto decimal = DecimalText::fromDouble(value.toDouble());
                if (decimal) return QVariant(decimal->toString());
            }
            return QVariant(value.toString());
        case db::FieldType::YesNo:
            return yesNo(value);
        case db::FieldType::Byte:
            return wholeNumber(value, 0, 255);
        case db::FieldType::Short:
            return wholeNumber(value, -32768, 32767);
        case db::FieldType::Long:
            return wholeNumber(value, INT32_MIN, INT32_MAX);
        case db::FieldType::Currency: {
            const auto money = Money::fromVariant(value);
            if (!money) return std::nullopt;
            return money->toVariant();
        }
        case db::FieldType::Single:
        case db::FieldType::Double: {
            if (isNumber(value)) return QVariant(value.toDouble());
            bool ok = false;
            const double d = value.toString().trimmed().toDouble(&ok);
            return ok ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
        }
        case db::FieldType::DateTime: {
            if (auto stored = storedDateTime(value, dateOnly)) return stored;
            const auto at = fromDbDateTime(value);
            if (!at) return std::nullopt;
            return QVariant(dateOnly ? toDbDate(at->date()) : toDbDateTime(*at));
        }
        default:
            return value;
    }
}

bool isTextKind(const std::optional<db::FieldType>& type) {
    return !type || *type == db::FieldType::Text || *type == db::FieldType::Memo;
}

bool cutText(QVariant& value, int length) {
    if (length <= 0 || value.typeId() != QMetaType::QString) return false;
    const QString text = value.toString();
    // size() counts UTF-16 units, and a text never has more characters than units, so one this
    // short surely fits.
    if (text.size() <= length) return false;
    const QString cut = text::characterLeft(text, length);
    // A longer text may still fit: two surrogate pairs are 4 units but 2 characters, so a length
    // of 3 leaves it whole and it is not reported as cut.
    if (cut.size() == text.size()) return false;
    value = cut;
    return true;
}

}  // namespace rivo::conversion
