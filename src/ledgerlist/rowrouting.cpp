/*
 * Decides which slip screen a list row opens and leaves in the context's hand-over what that
 * screen needs. RouteListRow tells sales rows from the rest by the slip name, asks the stored
 * header where a sales slip came from, and treats other named rows as payments. SlipScreenName
 * then turns the result into a screen name.
 */
#include "ledgerlist/rowrouting.h"

#include "core/context.h"
#include "layouts/lists/listcontrols.h"

namespace rivo::ledgerlist {

namespace {

// The stored header decides between sales and calendar slips; the row's copy stands in when
// the header cannot be read.
QString originOf(core::Context& ctx, const ListRowCells& row) {
    const std::optional<QVariant> stored = ctx.DataDb.scalar(
        QStringLiteral("SELECT \"入力伝票\" FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ? "
                       "ORDER BY rowid LIMIT 1"),
        {row.伝票番号.toLongLong()});
    // A stored value wins even when it is an empty text; the row's copy serves only when there is
    // no value.
    return stored && stored->isValid() ? stored->toString() : row.入力伝票;
}

}  // namespace

SlipScreen RouteListRow(core::Context& ctx, const ListRowCells& row) {
    if (row.伝票名.isEmpty()) return SlipScreen::None;
    if (row.伝票名 == QStringLiteral("売上伝票")) {
        ctx.handover.HandoverSlipNo = row.伝票番号;
        return originOf(ctx, row) == QStringLiteral("C") ? SlipScreen::CalendarSlip
                                                         : SlipScreen::SalesSlip;
    }
    // The date is checked before the hand-over is touched, so a row that opens nothing leaves the
    // earlier hand-over in place.
    const QDate date = layouts::ListLineDate(row.日付);
    if (!date.isValid()) return SlipScreen::None;
    ctx.handover.HandoverSlipNo = QString();
    ctx.handover.HandoverPayDate = date;
    return SlipScreen::PaymentSlip;
}

QString SlipScreenName(SlipScreen screen) {
    switch (screen) {
        case SlipScreen::SalesSlip:
            return QStringLiteral("Uden");
        case SlipScreen::CalendarSlip:
            return QStringLiteral("CalInput");
        case SlipScreen::PaymentSlip:
            return QStringLiteral("Nden");
        case SlipScreen::None:
            break;
    }
    return QString();
}

}  // namespace rivo::ledgerlist
