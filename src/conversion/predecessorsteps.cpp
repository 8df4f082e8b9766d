#include "conversion/predecessorsteps.h"

#include "conversion/customercodes.h"

namespace rivo::conversion {

namespace {

bool take(const TakeOverSpec& spec, db::Database& target, legacy::LegacyFile& source,
          const db::Transaction& step, const RowProgress& progress) {
    return KeyedTakeOver(spec).run(target, source, step, progress);
}

bool takeLedger(Predecessor p, db::Database& target, legacy::LegacyFile& source,
                const db::Transaction& step, const RowProgress& progress) {
    const CustomerCodes codes(source);
    return take(ledgerSpec(p, codes), target, source, step, progress);
}

}  // namespace

#define RIVO_STEP_BODY(name, expr)                                                           \
    bool name(db::Database& target, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress) {                                                 \
        return expr;                                                                         \
    }
RIVO_STEP_BODY(CnvOrmJisyaInfo,
               take(settingsSpec(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaJisyaInfo,
               take(settingsSpec(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmSyohin, take(productSpec(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaSyohin, take(productSpec(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmCode, take(codeSpec(), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaCode, take(codeSpec(), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmKokyaku, take(customerSpec(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaKokyaku,
               take(customerSpec(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmUdenHeader, take(headerSpec(Predecessor::Orm), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUdenHeader,
               take(headerSpec(Predecessor::Orma), target, source, step, progress))
RIVO_STEP_BODY(CnvOrmUden, takeLedger(Predecessor::Orm, target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUden, takeLedger(Predecessor::Orma, target, source, step, progress))
RIVO_STEP_BODY(CnvOrmaUJisseki,
               take(salesRecordSpec(CustomerCodes(source)), target, source, step, progress))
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
