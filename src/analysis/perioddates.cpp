/*
 * Chooses date patterns by era setting and kind of period box, and uses them to turn box texts
 * into dates and back into print. printed() is the whole path: readBoxText() parses the text,
 * trying the patterns of boxFormats(), and the date is then written in the caller's western or era
 * pattern. The same setting serves both halves, so a text must be read under the setting it was
 * shown with.
 */
#include "analysis/perioddates.h"

#include "core/datetext.h"

namespace rivo::analysis {

text::DateBoxFormats PeriodDates::boxFormats(Box box, const QString& eraSetting) {
    // Under the era setting Range and Day share their patterns; only Month drops the day.
    if (!text::isWesternEra(eraSetting)) {
        if (box == Box::Month)
            return {QStringLiteral("ggg ee年mm月"), QStringLiteral("ggg ee年mm月"),
                    QStringLiteral("ggg ee年 mm月")};
        return {QStringLiteral("ggg ee年mm月dd日"), QStringLiteral("ggg ee年mm月dd日"),
                QStringLiteral("ggg ee年 mm月")};
    }
    const QString title = QStringLiteral("yyyy年 mm月");
    switch (box) {
        case Box::Range:
            return {QStringLiteral("yy/mm/dd"), QStringLiteral("yy/mm/dd"), title};
        case Box::Day:
            return {QStringLiteral("yy/mm/dd"), QStringLiteral("yyyy/mm/dd"), title};
        case Box::Month:
            break;
    }
    // Month leaves the switch and returns here, so the function also ends in a return for a value
    // outside the enum.
    return {QStringLiteral("yy/mm"), QStringLiteral("yy/mm"), title};
}

std::optional<QDate> PeriodDates::readBoxText(const QString& text, Box box,
                                              const QString& eraSetting) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    // The general parser goes first; the box's own patterns are tried only on what it refuses.
    // Display and edit patterns can differ, as for the western Day box: "yy/mm/dd" and
    // "yyyy/mm/dd".
    if (const auto date = core::parseDateText(text)) return date;
    const text::DateBoxFormats f = boxFormats(box, eraSetting);
    for (const QString& pattern : {f.display, f.edit})
        if (const auto date = text::parseDate(text, pattern)) return date;
    return std::nullopt;
}

QString PeriodDates::printed(const QString& boxText, Box box, const QString& eraSetting,
                             const QString& western, const QString& era) {
    const auto date = readBoxText(boxText, box, eraSetting);
    if (!date) return {};
    return text::formatDate(*date, text::isWesternEra(eraSetting) ? western : era);
}

QString PeriodDates::dayPattern(const QString& eraSetting) {
    // 1 March 2005 comes out as "2005/03/01" or "H17/03/01".
    return text::isWesternEra(eraSetting) ? QStringLiteral("yyyy/mm/dd")
                                          : QStringLiteral("gee/mm/dd");
}

QString PeriodDates::monthPattern(const QString& eraSetting) {
    return text::isWesternEra(eraSetting) ? QStringLiteral("yy/mm") : QStringLiteral("gee/mm");
}

}  // namespace rivo::analysis
