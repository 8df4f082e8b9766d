/*
 * Reads a displayed date back into a real date and formats it again as separate year, month and
 * day texts, following the era setting.
 */
#include "layouts/frame/receiptdate.h"

#include <QDate>
#include <optional>

#include "core/datetext.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

ReceiptDateParts SplitReceiptDate(const QString& shown, const QString& eraDisplaySetting) {
    if (shown.trimmed().isEmpty()) return {};
    const text::DateBoxFormats formats = text::dateBoxFormats(eraDisplaySetting);
    // The first format that matches wins: the box's display format, then its edit format, then the
    // general date parser for other spellings.
    std::optional<QDate> date = text::parseDate(shown, formats.display);
    if (!date) date = text::parseDate(shown, formats.edit);
    if (!date) date = core::parseDateText(shown);
    if (!date) return {};
    const bool western = text::isWesternEra(eraDisplaySetting);
    return {text::formatDate(*date, western ? QStringLiteral("yyyy") : QStringLiteral("gggee年")),
            text::formatDate(*date, QStringLiteral("mm")),
            text::formatDate(*date, QStringLiteral("dd"))};
}

}  // namespace rivo::layouts
