/*
 * Supplies the slip screens with products in two ways: a drop-down table in the work database,
 * refilled as a whole from the master, and a look-up of one product by exact name. The look-up
 * takes its name from the shared handover record and leaves its result in that same record.
 */
#include "masters/productnames.h"

#include "core/context.h"
#include "core/workfile.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {
const QString kDataSchema = QStringLiteral("slipdata");
}

bool EnsureProductNameTable(db::Database& work) {
    return work.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"w売伝商品\" (\"名称\" TEXT, \"単位\" TEXT, "
                       "\"単価\" NUMERIC, \"非課税\" INTEGER, \"ふりがな\" TEXT, "
                       "\"code\" TEXT, \"かな\" TEXT, \"クイック\" INTEGER)"));
}

namespace {

// The table must exist and the master's file be attached before the copy, since one INSERT ...
// SELECT spans both databases. Emptying and refilling share a transaction, so an early return
// leaves the emptying uncommitted.
bool fillProductNames(core::Context& ctx, const QString& kind) {
    db::Database& work = ctx.WorkDb;
    // The calendar may be the first screen to list products on a new work file.
    if (!EnsureProductNameTable(work) || !work.attach(kDataSchema, ctx.DataDb.path())) return false;
    // Any kind other than this text lists all products.
    const bool quickOnly = kind == QStringLiteral("クイック");
    db::Transaction step(work);
    if (!step.active() || !work.exec(QStringLiteral("DELETE FROM \"w売伝商品\""))) return false;
    const QString sql =
        QStringLiteral(
            "INSERT INTO \"w売伝商品\" (\"名称\", \"単位\", \"単価\", \"非課税\", \"ふりがな\") "
            "SELECT \"名称\", \"単位\", \"単価\", \"非課税\", \"ふりがな\" "
            "FROM %1.\"商品マスタ\" %2 "
            "ORDER BY \"ふりがな\", rowid")
            .arg(kDataSchema, quickOnly ? QStringLiteral("WHERE \"クイック\" = 1") : QString());
    return work.exec(sql) && step.commit();
}

}  // namespace

bool Read商品名(core::Context& ctx, const QString& kind) {
    return core::RefillWorkTables(ctx, [&] { return fillProductNames(ctx, kind); });
}

void Seek商品with商品名(core::Context& ctx) {
    core::SeekProductRecord& seek = ctx.handover.SeekProduct;
    // Copied out first because seek refers to the record itself, and the reset on the next line
    // would wipe the name being looked up.
    const QString name = seek.名称;
    seek = core::SeekProductRecord{};
    seek.名称 = name;
    seek.商品区分 = QStringLiteral("");
    seek.単位 = QStringLiteral("");
    db::Query q = ctx.DataDb.query(
        QStringLiteral(
            "SELECT \"商品区分\", \"単位\", \"単価\", \"ふりがな\", \"非課税\", "
            "\"クイック\" FROM \"商品マスタ\" WHERE \"名称\" = ? ORDER BY rowid LIMIT 1"),
        {name});
    // With no row found, the record keeps the name and the empty values set above.
    if (!q.next()) return;
    // A Null text of a found row stays Null, as the record-set copy always gave it.
    seek.商品区分 = q.value(0).isValid() ? q.value(0).toString() : QString();
    seek.単位 = q.value(1).isValid() ? q.value(1).toString() : QString();
    seek.単価 = Money::fromVariant(q.value(2)).value_or(Money());
    seek.ふりがな = q.value(3).isValid() ? q.value(3).toString() : QString();
    seek.非課税 = q.value(4).toBool();
    seek.クイック = q.value(5).toBool();
}

}  // namespace rivo::masters
