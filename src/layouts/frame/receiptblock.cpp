/*
 * Turns receipt values into what a stub prints, and records the receipt number in the counter.
 * Dates, payer names and colours are converted without side effects; SaveReceiptNo is the one
 * function here that changes stored state.
 */
#include "layouts/frame/receiptblock.h"

#include "core/counters.h"
#include "core/printform/printformrecord.h"
#include "platform/report/valueformat.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

ReceiptDateBoxes SplitReceiptDate(const QVariant& date, const QString& eraDisplaySetting,
                                  EraYearStyle style) {
    const QString text = date.isValid() && !date.isNull() ? date.toString().trimmed() : QString();
    if (text.isEmpty() || text == QStringLiteral("0")) return {};
    const bool western = text::isWesternEra(eraDisplaySetting);
    // A value readable as a date is formatted by the era setting and style; the style has no
    // effect on a Western year.
    if (const auto d = report::dateOfValue(date)) {
        const QString year = western                          ? QStringLiteral("yyyy")
                             : style == EraYearStyle::Initial ? QStringLiteral("gee")
                             : style == EraYearStyle::Name    ? QStringLiteral("gggee")
                                                              : QStringLiteral("gggee年");
        return {text::formatDate(*d, year), text::formatDate(*d, QStringLiteral("mm")),
                text::formatDate(*d, QStringLiteral("dd"))};
    }
    // Cutting by position turns "2003/04/05" into "2003", "04" and "05"; the separators are
    // dropped unchecked.
    return {text.left(4), text.mid(5, 2), text.right(2)};
}

void SaveReceiptNo(core::Context& ctx, const core::PrintFormRecord& form, const QVariant& number) {
    if (!form.領収書番号印刷) return;
    const QString text = number.isValid() && !number.isNull() ? number.toString().trimmed() : "";
    if (text.isEmpty()) return;
    core::ReceiptNoCounter(ctx, core::CounterOp::Set, text);
}

QString PayerName(const QVariant& name, const QVariant& honorific) {
    const QString payer = name.isNull() ? QString() : name.toString();
    const QString title = honorific.isNull() ? QString() : honorific.toString();
    // Without a payer the result is empty even when there is an honorific, so a title is not
    // printed alone.
    return title.isEmpty() || payer.isEmpty() ? payer : payer + QStringLiteral("  ") + title;
}

QColor StoredColour(int colour) {
    // 0x204080 gives red 0x80, green 0x40 and blue 0x20; bits above the low 24 are ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace rivo::layouts
