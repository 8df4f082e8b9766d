/*
 * Reads and writes the one row that a form code selects in the settings table. Writing opens the
 * row inside a transaction, edits it or adds it, and commits only after the update has succeeded.
 */
#include "printsettings/common/printformstore.h"

#include "core/context.h"
#include "platform/db/transaction.h"

namespace rivo::printsettings {

namespace {

const QString kTable = QStringLiteral("印刷フォーム");
const QString kByCode = QStringLiteral("\"型番\" = ?");

}  // namespace

std::optional<QVariantHash> ReadPrintFormRow(core::Context& ctx, const QString& code) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, kTable, kByCode, {code});
    if (!rs.ok() || rs.isEmpty()) return std::nullopt;
    rs.moveFirst();
    QVariantHash row;
    for (const QString& field : rs.fieldNames()) row.insert(field, rs.value(field));
    return row;
}

bool WritePrintFormRow(core::Context& ctx, const QString& code, const db::FieldValues& values) {
    // Begun before the row is looked up, so the lookup and the write that depends on it share one
    // transaction.
    db::Transaction step(ctx.DataDb);
    if (!step.active()) return false;
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, kTable, kByCode, {code});
    if (!rs.ok()) return false;
    if (rs.isEmpty()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    // A newly added row needs its key even if the caller's values lack it.
    rs.setValue(QStringLiteral("型番"), code);
    rs.setValues(values);
    // A failed update short-circuits, so commit is not reached.
    return rs.update() && step.commit();
}

}  // namespace rivo::printsettings
