/*
 * Writes and reads dates by patterns of y, m, d, g and e, in Western years or Japanese eras. Both
 * directions first split the pattern with tokenize(). formatDate() then writes one part per token,
 * while parseDate() moves a Reader along the text token by token and settles the year only once
 * the whole text is read. Era lookups go through eraOf() and westernYear(). The box functions at
 * the end supply the patterns that belong to the era display setting.
 */
#include "platform/text/datetext.h"

#include <vector>

#include "platform/text/eracalendar.h"

namespace rivo::text {

namespace {

enum class Field { Literal, EraName, EraInitial, EraYear, Year4, Year2, Month, Day };

struct Token {
    Field field;
    int width;        // digits when padded, 0 for as is
    QString literal;  // for Field::Literal
};

// Splits a pattern into runs of one repeated letter: "ggg ee年mm月" becomes era name, blank,
// two-digit era year, "年", two-digit month, "月". Letters are matched in lowercase only; anything
// else is literal, and neighbouring literals are joined into one token.
std::vector<Token> tokenize(const QString& format) {
    std::vector<Token> out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // A single letter prints the number as it is, two or more pad it to two digits: May is "5"
        // under "m" and "05" under "mm".
        const auto number = [&](Field f) { out.push_back({f, run >= 2 ? 2 : 0, {}}); };
        switch (c.unicode()) {
            case u'g':
                out.push_back({run >= 2 ? Field::EraName : Field::EraInitial, 0, {}});
                break;
            case u'e':
                number(Field::EraYear);
                break;
            case u'y':
                // Three or more give the full year; "y" and "yy" both give two digits.
                if (run >= 3)
                    out.push_back({Field::Year4, 4, {}});
                else
                    out.push_back({Field::Year2, 2, {}});
                break;
            case u'm':
                number(Field::Month);
                break;
            case u'd':
                number(Field::Day);
                break;
            default:
                if (!out.empty() && out.back().field == Field::Literal)
                    out.back().literal += QString(run, c);
                else
                    out.push_back({Field::Literal, 0, QString(run, c)});
        }
        i += run;
    }
    return out;
}

// Must name every field for which formatDate() reads the era, since it looks the era up only when
// this is true.
bool needsEra(const std::vector<Token>& tokens) {
    for (const Token& t : tokens)
        if (t.field == Field::EraName || t.field == Field::EraInitial || t.field == Field::EraYear)
            return true;
    return false;
}

QString padded(int value, int width) {
    return width > 0 ? QString::number(value).rightJustified(width, u'0') : QString::number(value);
}

// Full-width digits and signs as their ASCII forms, so typed texts read alike.
QString narrowed(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // The full-width forms lie in the same order as ASCII "!" to "~", so one fixed shift
        // converts them: "５" becomes "5". The full-width blank lies outside that range and is
        // handled apart.
        if (u >= u'！' && u <= u'～')
            c = QChar(u - u'！' + u'!');
        else if (u == u'　')
            c = u' ';
    }
    return out;
}

// A cursor over the narrowed text. Each read skips leading blanks and moves on past what it took;
// there is no way back, so parseDate() gives up at the first field that fails.
class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ') ++m_pos;
    }
    bool atEnd() const { return m_pos >= m_text.size(); }

    bool literal(const QString& expected) {
        // Blanks count neither in the pattern nor in the text, so "ggg ee年" reads "平成13年" as well
        // as "平成 13年".
        for (QChar c : expected) {
            skipBlanks();
            if (c == u' ') continue;
            if (atEnd() || m_text[m_pos] != c) return false;
            ++m_pos;
        }
        return true;
    }

    // Up to maxDigits digits; fewer when the next field is a separator.
    std::optional<int> number(int maxDigits) {
        skipBlanks();
        int value = 0;
        int digits = 0;
        // Callers ask for four digits at most, so the value cannot overflow. The cap also splits
        // "20200501" into 2020, 05 and 01.
        while (digits < maxDigits && m_pos < m_text.size() && m_text[m_pos] >= u'0' &&
               m_text[m_pos] <= u'9') {
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    // An era initial (one letter) or an era name (the run of non-ASCII letters).
    QString era() {
        // Empty when the next character is no letter, as in "13/05/20"; nothing but blanks is
        // consumed then, and the digits are left for the era year.
        skipBlanks();
        if (atEnd()) return {};
        if (m_text[m_pos].isLetter() && m_text[m_pos].unicode() < 0x80)
            return m_text.mid(m_pos++, 1);
        const qsizetype start = m_pos;
        // Digits and blanks end the name: "平成13" gives "平成".
        while (m_pos < m_text.size() && m_text[m_pos].isLetter() && m_text[m_pos].unicode() >= 0x80)
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

private:
    QString m_text;
    qsizetype m_pos = 0;
};

}  // namespace

QString formatDate(const QDate& date, const QString& format) {
    if (!date.isValid()) return {};
    const std::vector<Token> tokens = tokenize(format);
    std::optional<EraDate> era;
    // The era is looked up only for patterns that show it. A date without an era then prints empty
    // as a whole, not with a gap.
    if (needsEra(tokens)) {
        era = eraOf(date);
        if (!era) return {};
    }
    QString out;
    for (const Token& t : tokens) {
        switch (t.field) {
            case Field::Literal:
                out += t.literal;
                break;
            case Field::EraName:
                out += era->name;
                break;
            case Field::EraInitial:
                out += era->initial;
                break;
            case Field::EraYear:
                out += padded(era->year, t.width);
                break;
            case Field::Year4:
                out += padded(date.year(), 4);
                break;
            case Field::Year2:
                // 2005 gives 5, padded to "05".
                out += padded(date.year() % 100, 2);
                break;
            case Field::Month:
                out += padded(date.month(), t.width);
                break;
            case Field::Day:
                out += padded(date.day(), t.width);
                break;
        }
    }
    return out;
}

// Reads a text by a pattern, nullopt when it does not fit. "H13/05/20" under "gee/mm/dd" collects
// era "H", era year 13, month 5 and day 20, and the era year becomes 2001 after the loop. The
// reference supplies an era or a year that the text leaves out; shortYear decides what a year
// below 100 means.
std::optional<QDate> parseDate(const QString& text, const QString& format, const QDate& reference,
                               ShortYear shortYear) {
    const std::vector<Token> tokens = tokenize(format);
    Reader in(narrowed(text));
    QString era;
    std::optional<int> eraYear, year, month, day;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // Numbers next to each other ("yyyymmdd") are told apart by their widths only.
        const bool fixed = i + 1 < tokens.size() && tokens[i + 1].field != Field::Literal;
        // Four digits for a full year, two for the other fields.
        const int maxDigits = t.field == Field::Year4 ? 4 : fixed ? std::max(t.width, 2) : 2;
        switch (t.field) {
            case Field::Literal:
                if (!in.literal(t.literal)) return std::nullopt;
                break;
            case Field::EraName:
            case Field::EraInitial:
                // A missing era is no failure here; it is filled in or refused once the whole text
                // is read.
                era = in.era();
                break;
            case Field::EraYear:
                eraYear = in.number(maxDigits);
                if (!eraYear) return std::nullopt;
                break;
            case Field::Year4:
            case Field::Year2: {
                // A four-digit year is taken as typed, also in a two-digit format.
                year = in.number(fixed ? maxDigits : 4);
                if (!year) return std::nullopt;
                // Only years below 100 are open to interpretation; this break leaves the switch
                // with the typed year.
                if (*year >= 100) break;
                // For 20, Western gives 2020 and Era makes it year 20 of an era. Otherwise only a
                // two-digit field widens it, and a four-digit field keeps it as typed.
                if (shortYear == ShortYear::Western) {
                    *year += 2000;
                } else if (shortYear == ShortYear::Era) {
                    // Moved over, not copied: the Western year is worked out from the era below.
                    eraYear = year;
                    year.reset();
                } else if (t.field == Field::Year2) {
                    *year = widenTwoDigitYear(*year);
                }
                break;
            }
            case Field::Month:
                month = in.number(maxDigits);
                if (!month) return std::nullopt;
                break;
            case Field::Day:
                day = in.number(maxDigits);
                if (!day) return std::nullopt;
                break;
        }
    }
    in.skipBlanks();
    // Text left over after the last field refuses the date, and so does a pattern without a month.
    // A missing day is allowed and becomes the first of the month.
    if (!in.atEnd() || !month) return std::nullopt;
    if (eraYear) {
        // Under Western dates a bare number is a Western year, never an era year.
        if (era.isEmpty() && shortYear == ShortYear::Western) return std::nullopt;
        // An era year without its era ("ee/mm/dd") belongs to the reference's era, else today's.
        if (era.isEmpty()) {
            // Without a valid reference the era is the one in force on kLastDate, the last date
            // accepted.
            const auto current = eraOf(reference.isValid() ? reference : kLastDate);
            if (current) era = current->name;
        }
        // Year 13 of 平成 is 2001; an era and year that name no Western year refuse the text.
        year = westernYear(era, *eraYear);
        if (!year) return std::nullopt;
    }
    // Patterns such as "mm/dd" take the reference's year; without a reference they give no date.
    if (!year && reference.isValid()) year = reference.year();
    if (!year) return std::nullopt;
    const QDate date(*year, *month, day.value_or(1));
    // isValid() refuses days that do not exist, such as 30 February; both limits are themselves
    // accepted.
    if (!date.isValid() || date < kFirstDate || date > kLastDate) return std::nullopt;
    return date;
}

bool hasEraFields(const QString& format) { return needsEra(tokenize(format)); }

// Any other setting, an empty one included, counts as era display.
bool isWesternEra(const QString& eraDisplaySetting) {
    return eraDisplaySetting == QStringLiteral("西暦");
}

DateBoxFormats dateBoxFormats(const QString& eraDisplaySetting) {
    if (isWesternEra(eraDisplaySetting))
        return {QStringLiteral("yy/mm/dd"), QStringLiteral("yy/mm/dd"),
                QStringLiteral("yyyy年 mm月")};
    return {QStringLiteral("ggg ee年mm月dd日"), QStringLiteral("ggg ee年mm月dd日"),
            QStringLiteral("ggg ee年 mm月")};
}

// Unlike the patterns above, these put no blank after the era name, and Western years print in
// full.
DateBoxFormats printDateBoxFormats(const QString& eraDisplaySetting) {
    if (isWesternEra(eraDisplaySetting))
        return {QStringLiteral("yyyy/mm/dd"), QStringLiteral("yyyy/mm/dd"),
                QStringLiteral("yyyy/mm/dd")};
    return {QStringLiteral("gggee年mm月dd日"), QStringLiteral("gggee年mm月dd日"),
            QStringLiteral("gggee年mm月")};
}

// The split lies at 50: 49 becomes 2049 and 50 becomes 1950.
int widenTwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

}  // namespace rivo::text
