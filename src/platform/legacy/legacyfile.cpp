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

}  // namespace rivo::legacy
