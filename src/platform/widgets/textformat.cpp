/*
 * Measures and cuts text by code-page bytes, formats amounts, and turns dates into text and back.
 * Both date directions use the same era table, one looking up by date and the other by name or
 * initial. A typed date is normalised, matched against one shape after another, and handed to
 * inRange(), which has the last word on whether it is accepted.
 */
#include "platform/widgets/textformat.h"

#include <QRegularExpression>

namespace rivo::widgets {

namespace {

bool isSingleByte(char32_t c) { return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F); }

struct Era {
    const char16_t* name;
    char initial;
    QDate start;
};

// Newest first, so the first era that started on or before a date is its era.
const Era kEras[] = {
    {u"令和", 'R', QDate(2019, 5, 1)},  {u"平成", 'H', QDate(1989, 1, 8)},
    {u"昭和", 'S', QDate(1926, 12, 25)}, {u"大正", 'T', QDate(1912, 7, 30)},
    {u"明治", 'M', QDate(1868, 9, 8)},
};

// The same day as the start of the oldest era, so a date that parseDate() returns has an era when
// formatDate() shows it.
const QDate kFirstDate(1868, 9, 8);
const QDate kLastDate(2099, 12, 31);

const Era* eraOf(const QDate& date) {
    for (const Era& era : kEras)
        if (date >= era.start) return &era;
    return nullptr;
}

const Era* eraNamed(const QString& token) {
    for (const Era& era : kEras)
        if (token == QString::fromUtf16(era.name) ||
            token.compare(QChar::fromLatin1(era.initial), Qt::CaseInsensitive) == 0)
            return &era;
    return nullptr;
}

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Two-digit years fall in 1950..2049.
int fullYear(int year, int digits) {
    if (digits > 2) return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

std::optional<QDate> inRange(int y, int m, int d) {
    const QDate date(y, m, d);
    // QDate does not fail on 31 April but yields an invalid date, which is refused here.
    if (!date.isValid() || date < kFirstDate || date > kLastDate) return std::nullopt;
    return date;
}

}  // namespace

int byteLength(const QString& text) {
    int bytes = 0;
    for (char32_t c : text.toUcs4()) bytes += isSingleByte(c) ? 1 : 2;
    return bytes;
}

QString cutToBytes(const QString& text, int bytes) {
    const QList<uint> chars = text.toUcs4();
    int used = 0;
    qsizetype keep = 0;
    for (uint c : chars) {
        const int w = isSingleByte(c) ? 1 : 2;
        // With 3 bytes allowed, two kanji keep only the first, since the second would make 4.
        // Stopping here, not skipping, keeps the result a head of the text.
        if (used + w > bytes) break;
        used += w;
        ++keep;
    }
    if (keep == chars.size()) return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), keep);
}

QString formatNumber(Money value, const QString& pattern) {
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const bool group = intPart.contains(QLatin1Char(','));
    if (value.isZero() && intPart.endsWith(QLatin1Char('#')) && decimals == 0) return {};

    std::int64_t raw = value.raw();
    const bool negative = raw < 0;
    if (negative) raw = -raw;
    // Round half away from zero to the shown decimals.
    std::int64_t unit = Money::kScale;
    for (int i = 0; i < decimals; ++i) unit /= 10;
    // The sign is already off, so both directions round alike: with two decimals 1.235 becomes
    // 1.24 and -1.235 becomes -1.24.
    raw = (raw + unit / 2) / unit * unit;
    QString whole = QString::number(raw / Money::kScale);
    // Goes from right to left, so a comma put in does not shift the places still to come: 1234567
    // gets one at 4, then at 1.
    if (group)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    QString text = whole;
    if (decimals > 0) {
        // The padding keeps leading zeros: a remainder of 500 becomes 0500, and two decimals show
        // 05.
        const QString frac =
            QStringLiteral("%1").arg(raw % Money::kScale, 4, 10, QLatin1Char('0')).left(decimals);
        text += QLatin1Char('.') + frac;
    }
    // A small negative value that rounds to zero, such as -0.001 with two decimals, is shown
    // without its sign.
    return negative && raw != 0 ? QLatin1Char('-') + text : text;
}

QString formatDate(const QDate& date, const QString& pattern) {
    if (!date.isValid()) return {};
    const Era* era = eraOf(date);
    QString out = pattern;
    if (era) {
        // The starting year counts as year 1: 2024 is 2024 - 2019 + 1 = 6 in 令和.
        const int eraYear = date.year() - era->start.year() + 1;
        // The longer mark goes first, here and for yyyy before yy; otherwise the shorter one would
        // match inside it.
        out.replace(QStringLiteral("ggg"), QString::fromUtf16(era->name));
        out.replace(QStringLiteral("g"), QString(QChar::fromLatin1(era->initial)));
        out.replace(QStringLiteral("ee"), two(eraYear));
    }
    out.replace(QStringLiteral("yyyy"), QString::number(date.year()));
    out.replace(QStringLiteral("yy"), two(date.year() % 100));
    out.replace(QStringLiteral("mm"), two(date.month()));
    out.replace(QStringLiteral("dd"), two(date.day()));
    return out;
}

std::optional<QDate> parseDate(const QString& typed, const QDate& today) {
    // Compatibility normalisation turns full-width digits, slashes and spaces into ASCII, so the
    // patterns below need only the plain forms.
    const QString text = typed.normalized(QString::NormalizationForm_KC).trimmed();
    if (text.isEmpty()) return std::nullopt;

    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    if (digitsOnly.match(text).hasMatch()) {
        // The length alone picks the reading. Six digits take the two-digit year rule: 491231 is
        // in 2049 and 500101 in 1950. Three, five, seven or more than eight digits are no date.
        const int n = int(text.size());
        if (n == 8) return inRange(text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt());
        if (n == 6)
            return inRange(fullYear(text.left(2).toInt(), 2), text.mid(2, 2).toInt(),
                           text.right(2).toInt());
        if (n == 4) return inRange(today.year(), text.left(2).toInt(), text.right(2).toInt());
        if (n <= 2) return inRange(today.year(), today.month(), text.toInt());
        return std::nullopt;
    }

    // Without an era name or letter the year is western: 05/04/01 is 1 April 2005. The two
    // separators need not be the same.
    static const QRegularExpression western(
        QStringLiteral("^(\\d{2}|\\d{4})\\s*[/年.\\-]\\s*(\\d{1,2})\\s*[/月.\\-]\\s*(\\d{1,2})\\s*日?$"));
    if (const auto m = western.match(text); m.hasMatch())
        return inRange(fullYear(m.captured(1).toInt(), int(m.capturedLength(1))),
                       m.captured(2).toInt(), m.captured(3).toInt());

    static const QRegularExpression eraForm(QStringLiteral(
        "^(明治|大正|昭和|平成|令和|[MTSHRmtshr])\\s*(\\d{1,2}|元)\\s*[/年.]\\s*(\\d{1,2})\\s*[/月.]"
        "\\s*(\\d{1,2})\\s*日?$"));
    if (const auto m = eraForm.match(text); m.hasMatch()) {
        const Era* era = eraNamed(m.captured(1));
        if (!era) return std::nullopt;
        const int eraYear = m.captured(2) == QStringLiteral("元") ? 1 : m.captured(2).toInt();
        // Year 0 would otherwise land in the year before the era began.
        if (eraYear < 1) return std::nullopt;
        // Reverses the count in formatDate(): H31 is 1989 + 31 - 1 = 2019.
        return inRange(era->start.year() + eraYear - 1, m.captured(3).toInt(), m.captured(4).toInt());
    }

    static const QRegularExpression monthDay(
        QStringLiteral("^(\\d{1,2})\\s*[/月.]\\s*(\\d{1,2})\\s*日?$"));
    // The year is that of today, even when the day has already passed.
    if (const auto m = monthDay.match(text); m.hasMatch())
        return inRange(today.year(), m.captured(1).toInt(), m.captured(2).toInt());
    return std::nullopt;
}

}  // namespace rivo::widgets
