#include "conversion/predecessorsteps.h"

#include "conversion/customercodes.h"

namespace rivo::conversion {

namespace {

bool take(const TakeOverPlan& plan, db::Database& target, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress) {
    return KeyedTakeOver(plan).run(target, source, step, progress);
}

bool takeLedger(Predecessor p, db::Database& target, legacy::LegacyFile& source,
                const db::Transaction& step, const RowProgress& progress) {
    const CustomerCodes codes(source);
    return take(ledgerPlan(p, codes), target, source, step, progress);
}

}  // namespace

#define RIVO_STEP_BODY(name, expr)                                                           \
    bool name(db::Database& target, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress) {                                                 \
        return expr;                                                                         \
    }
RIVO_STEP_BODY(CnvOrmJisyaInfo,
               take(settingsPlan(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaJisyaInfo,
               take(settingsPlan(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmSyohin, take(productPlan(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaSyohin, take(productPlan(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmCode, take(codePlan(), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaCode, take(codePlan(), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmKokyaku, take(customerPlan(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaKokyaku,
               take(customerPlan(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmUdenHeader, take(headerPlan(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUdenHeader,
               take(headerPlan(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmUden, takeLedger(Predecessor::Orm, target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUden, takeLedger(Predecessor::Orma, target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUJisseki,
               take(salesRecordPlan(CustomerCodes(source)), target, source, step, progress))
#undef RIVO_STEP_BODY

QList<TakeOverStep> predecessorSteps(Predecessor p) {
    const bool orm = p == Predecessor::Orm;
    QList<TakeOverStep> steps = {
        {QStringLiteral("自社情報をコンバートしています････"),
         orm ? CnvOrmJisyaInfo : CnvOrmaJisyaInfo},
        {QStringLiteral("商品マスタをコンバートしています････"),
         orm ? CnvOrmSyohin : CnvOrmaSyohin},
        {QStringLiteral("コード表をコンバートしています････"), orm ? CnvOrmCode : CnvOrmaCode},
        {QStringLiteral("顧客マスタをコンバートしています････"),
         orm ? CnvOrmKokyaku : CnvOrmaKokyaku},
        {QStringLiteral("売上伝票ヘッダをコンバートしています････"),
         orm ? CnvOrmUdenHeader : CnvOrmaUdenHeader},
        {QStringLiteral("売上伝票をコンバートしています････"), orm ? CnvOrmUden : CnvOrmaUden},
    };
    if (!orm) steps.append({QStringLiteral("売上実績をコンバートしています････"), CnvOrmaUJisseki});
    return steps;
}

}  // namespace rivo::conversion
