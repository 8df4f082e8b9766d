/*
 * Ties the plans to the functions that carry them out and lists those functions for the driver. A
 * step builds its plan when it is called and passes it to KeyedTakeOver through take(), along with
 * both files, the transaction and the progress and report arguments. predecessorSteps() pairs each
 * function with its progress text and table name, choosing the Orm or Orma one.
 */
#include "conversion/predecessorsteps.h"

#include "conversion/customercodes.h"

namespace rivo::conversion {

namespace {

// The plan is borrowed for the length of the run, so callers may pass a temporary.
bool take(const TakeOverPlan& plan, db::Database& target, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress, TakeOverReport* report) {
    return KeyedTakeOver(plan).run(target, source, step, progress, {}, report);
}

bool takeLedger(Predecessor p, db::Database& target, legacy::LegacyFile& source,
                const db::Transaction& step, const RowProgress& progress, TakeOverReport* report) {
    // Declared before the plan is built so that it outlives the run, which calls back into it for
    // the old rows. The names come from the old file, so they do not depend on the customers
    // already taken over.
    const CustomerCodes codes(source);
    return take(ledgerPlan(p, codes), target, source, step, progress, report);
}

}  // namespace

// Writes a step function with the signature the header declares. The expression is pasted into the
// body and uses the parameters by name, so renaming one here means changing the uses below.
#define RIVO_STEP_BODY(name, expr)                                                           \
    bool name(db::Database& target, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress, TakeOverReport* report) {                         \
        return expr;                                                                         \
    }
// Temporaries made in these expressions last until the return expression is finished.
// CnvOrmaUJisseki relies on this: its CustomerCodes object is still there while the plan that
// refers to it is being run.
RIVO_STEP_BODY(CnvOrmJisyaInfo,
               take(settingsPlan(Predecessor::Orm), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaJisyaInfo,
               take(settingsPlan(Predecessor::Orma), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmSyohin,
               take(productPlan(Predecessor::Orm), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaSyohin,
               take(productPlan(Predecessor::Orma), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmCode, take(codePlan(), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaCode, take(codePlan(), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmKokyaku,
               take(customerPlan(Predecessor::Orm), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaKokyaku,
               take(customerPlan(Predecessor::Orma), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmUdenHeader,
               take(headerPlan(Predecessor::Orm), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaUdenHeader,
               take(headerPlan(Predecessor::Orma), target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmUden, takeLedger(Predecessor::Orm, target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaUden, takeLedger(Predecessor::Orma, target, source, step, progress, report))
RIVO_STEP_BODY(CnvOrmaUJisseki,
               take(salesRecordPlan(CustomerCodes(source)), target, source, step, progress, report))
#undef RIVO_STEP_BODY

QList<TakeOverStep> predecessorSteps(Predecessor p) {
    const bool orm = p == Predecessor::Orm;
    // Plans are built here just to read their table name. The ledger's name is written out
    // instead, because its plan needs a CustomerCodes object and no old file is at hand yet.
    QList<TakeOverStep> steps = {
        {QStringLiteral("自社情報をコンバートしています････"),
         orm ? CnvOrmJisyaInfo : CnvOrmaJisyaInfo, settingsPlan(p).table},
        {QStringLiteral("商品マスタをコンバートしています････"), orm ? CnvOrmSyohin : CnvOrmaSyohin,
         productPlan(p).table},
        {QStringLiteral("コード表をコンバートしています････"), orm ? CnvOrmCode : CnvOrmaCode,
         codePlan().table},
        {QStringLiteral("顧客マスタをコンバートしています････"),
         orm ? CnvOrmKokyaku : CnvOrmaKokyaku, customerPlan(p).table},
        {QStringLiteral("売上伝票ヘッダをコンバートしています････"),
         orm ? CnvOrmUdenHeader : CnvOrmaUdenHeader, headerPlan(p).table},
        {QStringLiteral("売上伝票をコンバートしています････"), orm ? CnvOrmUden : CnvOrmaUden,
         QStringLiteral("顧客元帳")},
    };
    // Orma has a seventh step, for its sales records; Orm ends with the ledger.
    if (!orm)
        steps.append({QStringLiteral("売上実績をコンバートしています････"), CnvOrmaUJisseki,
                      QStringLiteral("商品売上実績")});
    return steps;
}

}  // namespace rivo::conversion
