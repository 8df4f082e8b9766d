#include "platform/grid/cellformat.h"

#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace rivo::grid {

namespace {

struct NumberStyle {
    int decimals = 0;
    bool group = true;
    bool blankZero = false;
};

std::optional<NumberStyle> numberStyleOf(const QString& format) {
    if (format == u"#,###") return NumberStyle{0, true, true};
    if (format == u"#,##0" || format == u"##,###,###,##0") return NumberStyle{0, true, false};
    if (format.compare(u"Standard", Qt::CaseInsensitive) == 0) return NumberStyle{2, true, false};
    if (format == u"0.00") return NumberStyle{2, false, false};
    return std::nullopt;
}

bool isDatePattern(const QString& format) {
    return format.contains(u"yy") || format.contains(u"ee") || format.contains(u'g');
}

// Rounds half away from zero to `decimals` places and writes the digits with grouping.
QString formatNumber(Money amount, const NumberStyle& style) {
    std::int64_t step = Money::kScale;
    for (int i = 0; i < style.decimals; ++i) step /= 10;
    std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    if (negative) raw = -raw;
    const std::int64_t units = (raw + step / 2) / step;
    if (units == 0 && style.blankZero) return {};
    std::int64_t divisor = 1;
    for (int i = 0; i < style.decimals; ++i) divisor *= 10;
    QString whole = QString::number(units / divisor);
    if (style.group)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    QString text = (negative && units != 0 ? QStringLiteral("-") : QString()) + whole;
    if (style.decimals > 0)
        text += u'.' + QString::number(units % divisor).rightJustified(style.decimals, u'0');
    return text;
}

struct EraParts {
    QString name;     // 平成
    QString initial;  // H
    int year = 0;
};

std::optional<EraParts> eraOf(const QDate& date) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("ja_JP@calendar=japanese");
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status)) return std::nullopt;
    // Years set on the era calendar count within the era, so the day is fixed in Gregorian.
    std::unique_ptr<icu::Calendar> western(
        icu::Calendar::createInstance(icu::Locale("ja_JP@calendar=gregorian"), status));
    if (U_FAILURE(status)) return std::nullopt;
    western->clear();
    western->set(date.year(), date.month() - 1, date.day(), 12, 0);
    const UDate when = western->getTime(status);
    cal->setTime(when, status);
    EraParts parts;
    parts.year = cal->get(UCAL_YEAR, status);
    auto eraText = [&](const char* pattern) {
        UErrorCode s = U_ZERO_ERROR;
        icu::SimpleDateFormat fmt(icu::UnicodeString(pattern), locale, s);
        icu::UnicodeString out;
        fmt.format(when, out);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(out.getBuffer()), out.length());
    };
    parts.name = eraText("GGGG");
    parts.initial = eraText("GGGGG");
    if (U_FAILURE(status)) return std::nullopt;
    return parts;
}

// Patterns as the program writes them: yyyy/yy year, mm/m month, dd/d day, ggg era name,
// gg its first character, g its initial letter, ee/e year of the era.
QString formatDate(const QDate& date, const QString& pattern) {
    std::optional<EraParts> era;
    if (pattern.contains(u'g') || pattern.contains(u'e')) era = eraOf(date);
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
        switch (c.unicode()) {
        case u'y':
            out += n >= 4 ? QString::number(date.year()) : two(date.year() % 100);
            break;
        case u'm': out += n >= 2 ? two(date.month()) : QString::number(date.month()); break;
        case u'd': out += n >= 2 ? two(date.day()) : QString::number(date.day()); break;
        case u'e':
            if (era) out += n >= 2 ? two(era->year) : QString::number(era->year);
            break;
        case u'g':
            if (era) out += n >= 3 ? era->name : n == 2 ? era->name.left(1) : era->initial;
            break;
        default: out += QString(n, c); break;
        }
        i += n;
    }
    return out;
}

}  // namespace

QString formatCell(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return {};
    if (format.isEmpty()) return value.toString();
    if (const auto style = numberStyleOf(format)) {
        const auto amount = Money::fromVariant(value);
        return amount ? formatNumber(*amount, *style) : value.toString();
    }
    if (isDatePattern(format)) {
        const auto date = fromDbDate(value);
        return date ? formatDate(*date, format) : value.toString();
    }
    return value.toString();
}

QVariant parseCellInput(const QString& text, const QString& format) {
    if (text.isEmpty()) return QVariant();
    if (numberStyleOf(format)) {
        if (const auto amount = Money::parse(text)) return amount->toVariant();
    }
    return text;
}

}  // namespace rivo::grid
