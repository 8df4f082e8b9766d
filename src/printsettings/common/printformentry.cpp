/*
 * Takes a form from the operator's confirmation to a stored row and a reloaded cache slot. The
 * columns are worked out from the shown values only after the question is accepted, and then go to
 * the store in one write.
 */
#include "printsettings/common/printformentry.h"

#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"

namespace rivo::printsettings {

core::Told EntryPrintForm(core::Context& ctx, const PrintFormProfile& profile,
                          const ShownValues& shown) {
    const QString entry = QStringLiteral("登録");
    if (!core::ShowMsg(ctx, entry, QStringLiteral("確認"), profile.confirmText)) return false;
    if (!WritePrintFormRow(ctx, profile.code, EntryFields(profile, shown))) {
        core::ShowRegisterFailed(ctx);
        return false;
    }
    core::ShowMsg(ctx, entry, QStringLiteral("完了"), profile.completeText);
    return true;
}

core::Told RegisterPrintForm(core::Context& ctx, const PrintFormProfile& profile,
                             const ShownValues& shown) {
    const bool stored = EntryPrintForm(ctx, profile, shown);
    // Runs after the write, since a reload before it would pick up the old row.
    core::LoadPrintForm(ctx, profile.code);
    return stored;
}

}  // namespace rivo::printsettings
