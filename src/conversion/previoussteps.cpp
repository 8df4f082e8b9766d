#include "conversion/previoussteps.h"

#include "conversion/mergedbilltargets.h"
#include "conversion/previousplans.h"
#include "core/context.h"

namespace rivo::conversion {

namespace {

bool take(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress, TakeOverReport* report,
          const RowWritten& written = {}) {
    return KeyedTakeOver(plan).run(ctx.DataDb, source, step, progress, written, report);
}

// A step that names its rows on the progress line clears it before and after.
bool takeNamed(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
               const db::Transaction& step, const RowProgress& progress, TakeOverReport* report,
               const RowWritten& written = {}) {
    if (progress) progress(QString());
    const bool ok = take(plan, ctx, source, step, progress, report, written);
    if (progress) progress(QString());
    return ok;
}

}  // namespace

#define RIVO_PREVIOUS_STEP_BODY(name, expr)                                                \
    bool name(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress, TakeOverReport* report) {                       \
        return expr;                                                                       \
    }
RIVO_PREVIOUS_STEP_BODY(CnvJisyaInfo,
                        take(previousSettingsPlan(), ctx, source, step, progress, report))
RIVO_PREVIOUS_STEP_BODY(CnvKokyaku,
                        takeNamed(previousCustomerPlan(), ctx, source, step, progress, report))
RIVO_PREVIOUS_STEP_BODY(CnvSyohin, take(previousProductPlan(), ctx, source, step, progress, report))
RIVO_PREVIOUS_STEP_BODY(CnvCode, take(previousCodePlan(), ctx, source, step, progress, report))
RIVO_PREVIOUS_STEP_BODY(CnvUdenHeader,
                        takeNamed(previousHeaderPlan(), ctx, source, step, progress, report))
RIVO_PREVIOUS_STEP_BODY(CnvUdenBiko,
                        take(previousRemarkPlan(), ctx, source, step, progress, report))
#undef RIVO_PREVIOUS_STEP_BODY

bool CnvUden(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step,
             const RowProgress& progress, TakeOverReport* report) {
    MergedBillTargets merged;
    if (!merged.readExisting(ctx)) return false;
    // Into a ledger that held no rows nothing is merged and no row need be told.
    RowWritten written;
    if (merged.any()) written = [&merged](const QVariantList& key) { merged.written(key); };
    return takeNamed(previousLedgerPlan(), ctx, source, step, progress, report, written) &&
           merged.walk(ctx);
}

QList<TakeOverStep> previousSteps(core::Context& ctx) {
    using Procedure = bool (*)(core::Context&, legacy::LegacyFile&, const db::Transaction&,
                               const RowProgress&, TakeOverReport*);
    const struct {
        const char16_t* text;
        Procedure procedure;
        QString table;
    } steps[] = {
        {u"自社情報を変換しています････", CnvJisyaInfo, previousSettingsPlan().table},
        {u"顧客情報を変換しています････", CnvKokyaku, previousCustomerPlan().table},
        {u"商品情報を変換しています････", CnvSyohin, previousProductPlan().table},
        {u"コード表を変換しています････", CnvCode, previousCodePlan().table},
        {u"顧客元帳をコンバートしています････", CnvUdenHeader, previousHeaderPlan().table},
        {u"顧客元帳をコンバートしています････", CnvUden, previousLedgerPlan().table},
        {u"売上伝票の備考をコンバートしています････", CnvUdenBiko, previousRemarkPlan().table},
    };
    QList<TakeOverStep> list;
    for (const auto& step : steps)
        list.append({QString::fromUtf16(step.text),
                     [&ctx, procedure = step.procedure](
                         db::Database&, legacy::LegacyFile& source, const db::Transaction& tx,
                         const RowProgress& progress, TakeOverReport* report) {
                         return procedure(ctx, source, tx, progress, report);
                     },
                     step.table});
    return list;
}

}  // namespace rivo::conversion
