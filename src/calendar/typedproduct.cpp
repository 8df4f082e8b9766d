/*
 * Completes grid rows from the product master by looking up the typed name. FillTypedProduct fills
 * the fields of one row, and SettleExemptFlags only supplies missing 非課税 values over a list of
 * rows. Both change rows in memory and neither recalculates nor saves them.
 */
#include "calendar/typedproduct.h"

#include "calendar/daycell.h"
#include "core/context.h"
#include "masters/productnames.h"

namespace rivo::calendar {

namespace {

QVariant textOrNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

bool isEmpty(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

// The master's record of the row's product; an unknown name gives empty texts, no price and
// flags off.
const core::SeekProductRecord& seek(core::Context& ctx, const CalendarRow& row) {
    // The lookup takes its name from the shared handover record and the result is read from that
    // same record. The returned reference therefore changes with the next seek and must be used
    // before it.
    ctx.handover.SeekProduct.名称 = row.value(kPos商品名).toString().trimmed();
    masters::Seek商品with商品名(ctx);
    return ctx.handover.SeekProduct;
}

}  // namespace

void FillTypedProduct(core::Context& ctx, CalendarRow& row) {
    if (!IsNamedRow(row)) return;
    const core::SeekProductRecord& found = seek(ctx, row);
    row[kPos商品区分] = textOrNull(found.商品区分);
    row[kPos単位] = textOrNull(found.単位);
    row[kPosふりがな] = textOrNull(found.ふりがな);
    row[kPos非課税] = found.非課税 ? 1 : 0;
    // A price already in the row is kept, and a master price of zero leaves the field empty
    // instead of writing 0.
    if (isEmpty(row.value(kPos単価)) && !found.単価.isZero())
        row[kPos単価] = WholeListPrice(found.単価);
}

bool SettleExemptFlags(core::Context& ctx, QList<CalendarRow>& rows) {
    bool changed = false;
    for (CalendarRow& row : rows) {
        // Only an empty flag is settled; a stored 0 or 1 stays, even if the master now says
        // otherwise.
        if (!IsNamedRow(row) || !isEmpty(row.value(kPos非課税))) continue;
        row[kPos非課税] = seek(ctx, row).非課税 ? 1 : 0;
        changed = true;
    }
    // True tells the caller that at least one row was changed in the list.
    return changed;
}

}  // namespace rivo::calendar
