/*
 * Copies the drop-down lists from the data database into work tables, one transaction per list, so
 * a failed insert does not leave that list emptied. The data database is attached first because
 * each select reads it under the schema name kDataSchema.
 */
#include "payments/paymentdropdowns.h"

#include "core/context.h"
#include "platform/db/transaction.h"

namespace rivo::payments {

namespace {

const QString kDataSchema = QStringLiteral("paydata");

bool refill(db::Database& work, const QString& table, const QString& select,
            const QVariantList& params = {}) {
    db::Transaction step(work);
    return step.active() && work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table)) &&
           work.exec(QStringLiteral("INSERT INTO \"%1\" ").arg(table) + select, params) &&
           step.commit();
}

// Must stay below kDataSchema: constants of one source file are initialized in order of
// definition, and this text is built from it.
const QString kCodeList = QStringLiteral(
                              "SELECT \"sname\" FROM %1.\"コードマスタ\" WHERE \"kcode\" = ? "
                              "ORDER BY \"code\", rowid")
                              .arg(kDataSchema);

}  // namespace

bool AddCmdin入金伝票(core::Context& ctx) {
    db::Database& work = ctx.WorkDb;
    if (!work.attach(kDataSchema, ctx.DataDb.path())) return false;
    // Each result is stored before they are combined, so one failed refill does not stop the
    // others.
    const bool names =
        refill(work, QStringLiteral("w入金名称"),
               QStringLiteral("SELECT \"名称\" FROM %1.\"顧客マスタ\" WHERE \"クイック\" <> 0 "
                              "ORDER BY \"ふりがな\", rowid")
                   .arg(kDataSchema));
    const bool kinds =
        refill(work, QStringLiteral("w入金金種"), kCodeList, {QStringLiteral("入金金種")});
    const bool groups =
        refill(work, QStringLiteral("wグループ名参照"), kCodeList, {QStringLiteral("グループ名")});
    return names && kinds && groups;
}

}  // namespace rivo::payments
