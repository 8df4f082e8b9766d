/*
 * Fills the day cells of one row by a marking rule. SetMark売上 walks the day columns, takes the
 * weekday from the last character of each caption and asks excluded() whether the rule leaves that
 * day out. It then recalculates the row, so the caller need not do so.
 */
#include "calendar/daymarking.h"

#include "core/messages/showmsg.h"

namespace rivo::calendar {

QString TickedLetters(const std::array<bool, 7>& ticked) {
    const QString letters = QString::fromUtf16(kWeekdayLetters);
    QString out;
    for (int i = 0; i < 7; ++i)
        if (ticked[i]) out += letters[i];
    return out;
}

namespace {

// A mode that matches none of the three, such as "すべて", leaves no day out.
bool excluded(const QString& mode, QChar weekday, const QString& weekdays) {
    if (mode == QString::fromUtf16(kMarkNoSunday)) return weekday == u'日';
    if (mode == QString::fromUtf16(kMarkNoWeekend)) return weekday == u'日' || weekday == u'土';
    if (mode == QString::fromUtf16(kMarkWeekdays)) return !weekdays.contains(weekday);
    return false;
}

}  // namespace

bool SetMark売上(core::Context& ctx, CalendarRow& row, const QStringList& captions,
                 const QString& mode, const QString& weekdays, std::optional<qint64> quantity) {
    if (mode == QString::fromUtf16(kMarkWeekdays) && weekdays.isEmpty()) {
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("曜日が指定されていません"));
        return false;
    }
    // A zero quantity marks nothing rather than writing zeros the posting would pass over.
    const QVariant mark = quantity.value_or(1) == 0 ? QVariant() : QVariant(quantity.value_or(1));
    for (int k = 0; k < kDayColumns && k < captions.size(); ++k) {
        // The first empty caption ends the period; later columns keep what they held. The test
        // also guards back() below, which needs a text that is not empty.
        if (captions[k].isEmpty()) break;
        // An excluded day is emptied, so an earlier quantity there is lost. A caption "21日" ends
        // in 日 and is left out by "日曜以外".
        row[kFirstDayPos + k] = excluded(mode, captions[k].back(), weekdays) ? QVariant() : mark;
    }
    RecalcRow(row);
    return true;
}

}  // namespace rivo::calendar
