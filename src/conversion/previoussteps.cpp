#include "conversion/previoussteps.h"

#include "conversion/mergedbilltargets.h"
#include "conversion/previousplans.h"
#include "core/context.h"

namespace rivo::conversion {

namespace {

bool take(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress,
          const RowWritten& written = {}) {
    return KeyedTakeOver(plan).run(ctx.DataDb, source, step, progress, written);
}

// A step that names its rows on the progress line clears it before and after.
bool takeNamed(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
               const db::Transaction& step, const RowProgress& progress,
               const RowWritten& written = {}) {
    if (progress) progress(QString());
    const bool ok = take(plan, ctx, source, step, progress, written);
    if (progress) progress(QString());
    return ok;
}

}  // namespace

#define RIVO_PREVIOUS_STEP_BODY(name, expr)                                                \
    bool name(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress) {                                               \
        return expr;                                                                       \
    }
RIVO_PREVIOUS_STEP_BODY(CnvJisyaInfo, take(previousSettingsPlan(), ctx, source, step, progress))
RIVO_PREVIOUS_STEP_BODY(CnvKokyaku, takeNamed(previousCustomerPlan(), ctx, source, step, progress))
RIVO_PREVIOUS_STEP_BODY(CnvSyohin, take(previousProductPlan(), ctx, source, step, progress))
RIVO_PREVIOUS_STEP_BODY(CnvCode, take(previousCodePlan(), ctx, source, step, progress))
RIVO_PREVIOUS_STEP_BODY(CnvUdenHeader, takeNamed(previousHeaderPlan(), ctx, source, step, progress))
RIVO_PREVIOUS_STEP_BODY(CnvUdenBiko, take(previousRemarkPlan(), ctx, source, step, progress))
#undef RIVO_PREVIOUS_STEP_BODY

bool CnvUden(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step,
             const RowProgress& progress) {
    MergedBillTargets merged;
    if (!merged.readExisting(ctx)) return false;
    const auto written = [&merged](const QVariantList& key) { merged.written(key); };
    return takeNamed(previousLedgerPlan(), ctx, source, step, progress, written) &&
           merged.walk(ctx);
}

QList<TakeOverStep> previousSteps(core::Context& ctx) {
    using Procedure =
        bool (*)(core::Context&, legacy::LegacyFile&, const db::Transaction&, const RowProgress&);
    const std::pair<const char16_t*, Procedure> steps[] = {
        {u"自社情報を変換しています････", CnvJisyaInfo},
        {u"顧客情報を変換しています････", CnvKokyaku},
        {u"商品情報を変換しています････", CnvSyohin},
        {u"コード表を変換しています････", CnvCode},
        {u"顧客元帳をコンバートしています････", CnvUdenHeader},
        {u"顧客元帳をコンバートしています････", CnvUden},
        {u"売上伝票の備考をコンバートしています････", CnvUdenBiko},
    };
    QList<TakeOverStep> list;
    for (const auto& [text, procedure] : steps)
        list.append(
            {QString::fromUtf16(text),
             [&ctx, procedure = procedure](
                 db::Database&, legacy::LegacyFile& source, const db::Transaction& step,
                 const RowProgress& progress) { return procedure(ctx, source, step, progress); }});
    return list;
}

}  // namespace rivo::conversion
