#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

TableRead LegacyFile::read(const QString& table, const QStringList& order) {
    TableRead result = readAll(table);
    if (result.status == TableRead::Status::Unreadable) m_unreadable = true;
    if (!result.ok()) return result;
    for (const QString& field : order) {
        if (!result.table.hasField(field)) {
            result.status = TableRead::Status::NoField;
            result.missing = field;
            result.table = {};
            return result;
        }
    }
    result.table.sortBy(order);
    return result;
}

TableRead LegacyFile::readInBatches(const QString& table, int rows, const RowBatch& batch) {
    TableRead result = readBatches(table, rows, batch);
    if (result.status == TableRead::Status::Unreadable) m_unreadable = true;
    return result;
}

TableRead LegacyFile::readBatches(const QString& table, int rows, const RowBatch& batch) {
    TableRead result = readAll(table);
    if (!result.ok()) return result;
    const LegacyTable& all = result.table;
    for (int first = 0; first < all.rowCount(); first += rows) {
        if (!batch(all.part(first, rows))) {
            result.status = TableRead::Status::Failed;
            break;
        }
    }
    result.table = all.part(0, 0);
    return result;
}

}  // namespace rivo::legacy
