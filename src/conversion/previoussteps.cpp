/*
 * Runs the previous version's take-over one step at a time: a step builds its plan, hands it to
 * KeyedTakeOver and returns false when the run must stop. Headers and ledger are tied together by
 * one SlipRenumbering. The header step fills it and the ledger step reads it to put each line
 * under its header's number, so the headers must come first. previousSteps() lists the steps in
 * that order and keeps the shared object alive for both. The ledger step also tracks billing
 * targets that already had rows and walks their balances once its lines are in.
 */
#include "conversion/previoussteps.h"

#include "conversion/mergedbilltargets.h"
#include "conversion/previousplans.h"
#include "conversion/valuerules.h"
#include "core/context.h"

namespace rivo::conversion {

namespace {

// The two callbacks change places on the way: run() takes `written` before the report and
// `leftOut` after it.
bool take(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress, TakeOverReport* report,
          const RowWritten& written = {}, const RowLeftOut& leftOut = {}) {
    return KeyedTakeOver(plan).run(ctx.DataDb, source, step, progress, written, report, leftOut);
}

// A step that names its rows on the progress line clears it before and after.
bool takeNamed(const TakeOverPlan& plan, core::Context& ctx, legacy::LegacyFile& source,
               const db::Transaction& step, const RowProgress& progress, TakeOverReport* report,
               const RowWritten& written = {}, const RowLeftOut& leftOut = {}) {
    if (progress) progress(QString());
    const bool ok = take(plan, ctx, source, step, progress, report, written, leftOut);
    // Cleared after a failed take-over too, so that no row's name stays on the line.
    if (progress) progress(QString());
    return ok;
}

}  // namespace

// `expr` is pasted into the body, so it has to use the parameter names spelled here.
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
RIVO_PREVIOUS_STEP_BODY(CnvUdenBiko,
                        take(previousRemarkPlan(), ctx, source, step, progress, report))
#undef RIVO_PREVIOUS_STEP_BODY

bool CnvUdenHeader(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step,
                   SlipRenumbering& numbers, const RowProgress& progress, TakeOverReport* report) {
    // Asked for its table name alone. The plan that writes is built further down, after `numbers`
    // is filled, since what it writes depends on the numbers given.
    const TakeOverPlan plan = previousHeaderPlan();
    if (!numbers.plan(ctx.DataDb, source, plan.table, previousLedgerPlan().table)) return false;
    // The counter is raised once the headers are in. If either part fails the step is false, and
    // the rollback takes back both.
    if (!takeNamed(previousHeaderPlan(&numbers), ctx, source, step, progress, report) ||
        !numbers.raiseCounter(ctx.DataDb))
        return false;
    // The renumbered slips go in as a separate tally for the same table, beside what the take-over
    // itself reported.
    if (report && numbers.any()) {
        TakeOverTally renumbered;
        renumbered.renumbered = numbers.told();
        report->add(plan.table, renumbered);
    }
    return true;
}

bool CnvUden(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step,
             const SlipRenumbering& numbers, const RowProgress& progress, TakeOverReport* report) {
    MergedBillTargets merged;
    // Must come before the first line is written; afterwards the rows a target already had could
    // not be told from those of this run.
    if (!merged.readExisting(ctx)) return false;
    // Into a ledger that held no rows nothing is merged and no row need be told.
    RowWritten written;
    // Both callbacks hold `merged` by reference, so neither may be kept beyond this call.
    if (merged.any()) written = [&merged](const QVariantList& key) { merged.written(key); };
    const auto leftOut = [&merged](const legacy::LegacyTable& old, int row) {
        // Named as the ledger's other rows of the target were written.
        QVariant name = old.value(row, QStringLiteral("請求先名"));
        QVariant group = old.value(row, QStringLiteral("請求先グループ名"));
        // A line without a billing name belongs to no target. A Null group becomes "", so that the
        // pair of names is the same whether the old file holds Null or an empty text.
        if (isMissingValue(name)) return;
        if (!group.isValid() || group.isNull()) group = QString(QLatin1String(""));
        dropControlCharacters(name, db::FieldType::Text);
        dropControlCharacters(group, db::FieldType::Text);
        merged.leftOut(name.toString(), group.toString());
    };
    // The walk needs the finished ledger, so it runs after the last line and is skipped when the
    // take-over fails.
    return takeNamed(previousLedgerPlan(&numbers), ctx, source, step, progress, report, written,
                     leftOut) &&
           merged.walk(ctx);
}

bool CnvUden(core::Context& ctx, legacy::LegacyFile& source, const db::Transaction& step,
             const RowProgress& progress, TakeOverReport* report) {
    // Numbers that were never planned hold no shared slips, so lineNumber() returns what the line
    // already has. The temporary lives until the call returns, long enough for the plan that
    // points to it.
    return CnvUden(ctx, source, step, SlipRenumbering(), progress, report);
}

QList<TakeOverStep> previousSteps(core::Context& ctx) {
    using Procedure =
        std::function<bool(core::Context&, legacy::LegacyFile&, const db::Transaction&,
                           const RowProgress&, TakeOverReport*)>;
    // Shared by the header and ledger steps of one run.
    const auto numbers = std::make_shared<SlipRenumbering>();
    // The lambdas hold the shared pointer by value: the numbers live as long as a step copied from
    // the list, not just until this function returns.
    const auto headers = [numbers](core::Context& c, legacy::LegacyFile& source,
                                   const db::Transaction& tx, const RowProgress& progress,
                                   TakeOverReport* report) {
        return CnvUdenHeader(c, source, tx, *numbers, progress, report);
    };
    const auto ledger = [numbers](core::Context& c, legacy::LegacyFile& source,
                                  const db::Transaction& tx, const RowProgress& progress,
                                  TakeOverReport* report) {
        return CnvUden(c, source, tx, *numbers, progress, report);
    };
    // The order matters for the header and ledger entries, which show the same text: swapped, the
    // lines would be written before any number is planned.
    const struct {
        const char16_t* text;
        Procedure procedure;
        QString table;
    } steps[] = {
        {u"自社情報を変換しています････", CnvJisyaInfo, previousSettingsPlan().table},
        {u"顧客情報を変換しています････", CnvKokyaku, previousCustomerPlan().table},
        {u"商品情報を変換しています････", CnvSyohin, previousProductPlan().table},
        {u"コード表を変換しています････", CnvCode, previousCodePlan().table},
        {u"顧客元帳をコンバートしています････", headers, previousHeaderPlan().table},
        {u"顧客元帳をコンバートしています････", ledger, previousLedgerPlan().table},
        {u"売上伝票の備考をコンバートしています････", CnvUdenBiko, previousRemarkPlan().table},
    };
    QList<TakeOverStep> list;
    // `ctx` is held by reference and must outlive the returned list. The Database argument goes
    // unused, as the procedures reach the data through the context.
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
