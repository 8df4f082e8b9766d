/*
 * Changes the in-memory rows in place; append adds a blank row and fills it through update, so
 * both skip field indexes outside the row.
 */
#include "platform/grid/arraysource.h"

namespace rivo::grid {

bool ArraySource::update(int row, const QMap<int, QVariant>& values) {
    if (row < 0 || row >= m_rows.size()) return false;
    QVariantList& r = m_rows[row];
    // A row shorter than the field list grows first, or values for its missing cells would be
    // dropped below.
    if (r.size() < m_fields.size()) r.resize(m_fields.size());
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key() >= 0 && it.key() < r.size()) r[it.key()] = it.value();
    return true;
}

bool ArraySource::append(const QMap<int, QVariant>& values) {
    m_rows.append(QVariantList(m_fields.size()));
    return update(int(m_rows.size()) - 1, values);
}

bool ArraySource::remove(int row) {
    if (row < 0 || row >= m_rows.size()) return false;
    m_rows.removeAt(row);
    return true;
}

}  // namespace rivo::grid
