/*
 * Maps each pick list to its code kind and, for units and product classes, to the work table
 * behind the grid's drop-down. ReadSlipCodeList reads the values once and uses them for both the
 * result and the table.
 */
#include "slip/slipcodelists.h"

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/messages/showmsg.h"

namespace rivo::slip {

QString codeKindOf(SlipCodeList list) {
    switch (list) {
        case SlipCodeList::Staff:
            return QStringLiteral("担当");
        case SlipCodeList::Honorific:
            return QStringLiteral("敬称");
        case SlipCodeList::CustomerClass:
            return QStringLiteral("顧客区分");
        case SlipCodeList::Group:
            return QStringLiteral("グループ名");
        case SlipCodeList::Unit:
            return QStringLiteral("単位");
        case SlipCodeList::ProductClass:
            return QStringLiteral("商品区分");
        case SlipCodeList::Proviso:
            return QStringLiteral("但書");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

QString dropDownTableOf(SlipCodeList list) {
    switch (list) {
        case SlipCodeList::Unit:
            return QStringLiteral("w売伝単位参照");
        case SlipCodeList::ProductClass:
            return QStringLiteral("w売伝商品区分");
        default:
            return {};
    }
}

// An empty list is written to the drop-down table as well. If that write fails, the values are
// still returned, so the caller's list and the grid's can differ.
QStringList ReadSlipCodeList(core::Context& ctx, SlipCodeList list) {
    const QStringList values = core::ReadCodeList(ctx.DataDb, codeKindOf(list));
    const QString table = dropDownTableOf(list);
    // The grid's drop-down would offer an earlier list: the operator is told.
    if (!table.isEmpty() && !core::FillCodeWorkTable(ctx.WorkDb, table, values))
        core::ShowReadFailed(ctx);
    return values;
}

}  // namespace rivo::slip
