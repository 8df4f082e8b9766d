#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/text/datetext.h"

namespace rivo::analysis {

// The date patterns of the analysis screens' period boxes and of the dates their lists
// print, by the era setting. The print drivers hand the layouts the boxes' dates as
// "yyyy/mm/dd"; a text in the box's own pattern reads too ("05/11" is November 2005).
class PeriodDates {
public:
    enum class Box { Range, Day, Month };
    static text::DateBoxFormats boxFormats(Box box, const QString& eraSetting);
    // The date a handed "yyyy/mm/dd" or a box's shown text names; nullopt for an empty or
    // unreadable text.
    static std::optional<QDate> readBoxText(const QString& text, Box box,
                                            const QString& eraSetting);
    // A box's text as a list prints it in `western` or `era` by the setting; empty when the
    // text names no date.
    static QString printed(const QString& boxText, Box box, const QString& eraSetting,
                           const QString& western, const QString& era);
    // The grid's and the lists' date patterns of the daily and monthly rows.
    static QString dayPattern(const QString& eraSetting);
    static QString monthPattern(const QString& eraSetting);
};

}  // namespace rivo::analysis
