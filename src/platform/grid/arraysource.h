/*
 * Serves a grid from a list that its owner fills with setRows; edits change that list directly, so
 * refresh has nothing to read again and reports success.
 */
#pragma once

#include <QList>
#include <QVariantList>

#include "platform/grid/gridsource.h"

namespace rivo::grid {

// Rows held in memory, shown in array order: the binding of a list that no table backs.
class ArraySource : public GridSource {
public:
    explicit ArraySource(const QStringList& fields) : m_fields(fields) {}

    void setRows(const QList<QVariantList>& rows) { m_rows = rows; }
    const QList<QVariantList>& rows() const { return m_rows; }

    QStringList fields() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override {
        if (row < 0 || row >= m_rows.size()) return {};
        // QList::value gives an invalid QVariant for a field outside the row, so rows shorter than
        // the field list can be shown before update pads them.
        return m_rows[row].value(field);
    }
    [[nodiscard]] bool update(int row, const QMap<int, QVariant>& values) override;
    [[nodiscard]] bool append(const QMap<int, QVariant>& values) override;
    [[nodiscard]] bool remove(int row) override;
    [[nodiscard]] bool refresh() override { return true; }

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

}  // namespace rivo::grid
