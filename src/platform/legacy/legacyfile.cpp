/*
 * Puts the watch and the two lasting flags, stopped and unreadable, around the readBatches() of
 * each kind of file. read() collects the batches of readInBatches() into one table and sorts it,
 * and stillWanted() is the one place that asks the watch, before a read and after each batch.
 */
#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

TableRead LegacyFile::read(const QString& table, const QStringList& order) {
    QList<QVariantList> rows;
    TableRead result = readInBatches(table, 1 << 16, [&rows](const LegacyTable& batch) {
        for (int r = 0; r < batch.rowCount(); ++r) rows.append(batch.row(r));
        return true;
    });
    if (!result.ok()) return result;
    for (const QString& field : order) {
        if (!result.table.hasField(field)) {
            result.status = TableRead::Status::NoField;
            result.missing = field;
            result.table = {};
            return result;
        }
    }
    result.table = LegacyTable(result.table.fields(), result.table.kinds(), std::move(rows));
    result.table.sortBy(order);
    return result;
}

TableRead LegacyFile::readInBatches(const QString& table, int rows, const RowBatch& batch) {
    m_reading = table;
    m_rowsRead = 0;
    TableRead result;
    if (stillWanted()) {
        result = readBatches(table, rows, [this, &batch](const LegacyTable& part) {
            m_rowsRead += part.rowCount();
            return stillWanted() && batch(part);
        });
    }
    // However the reader reported being cut off, a stop by the watch replaces its result, so that
    // it is not taken for a damaged file.
    if (m_stopped) {
        result = {};
        result.status = TableRead::Status::Stopped;
    }
    if (result.status == TableRead::Status::Unreadable) m_unreadable = true;
    return result;
}

bool LegacyFile::tellRead(const QString& table, qint64 rows) {
    m_reading = table;
    m_rowsRead = rows;
    return stillWanted();
}

bool LegacyFile::stillWanted() {
    // Once stopped, the watch is not asked again.
    if (!m_stopped && m_watch && !m_watch(m_reading, m_rowsRead)) m_stopped = true;
    return !m_stopped;
}

}  // namespace rivo::legacy
