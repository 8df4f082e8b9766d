#pragma once

#include <QMap>
#include <QStringList>
#include <QVariant>

namespace rivo::grid {

// The rows a DataGrid shows: a work table or an in-memory array. Rows keep their order;
// field indexes follow fields().
class GridSource {
public:
    virtual ~GridSource() = default;
    virtual QStringList fields() const = 0;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, int field) const = 0;
    // Writes the given fields of one row; false when the store refused it.
    [[nodiscard]] virtual bool update(int row, const QMap<int, QVariant>& values) = 0;
    // Adds a row at the end with the given fields (the others Null).
    [[nodiscard]] virtual bool append(const QMap<int, QVariant>& values) = 0;
    [[nodiscard]] virtual bool remove(int row) = 0;
    // Reads the rows again from the store.
    [[nodiscard]] virtual bool refresh() = 0;

    // Field names compare without regard to letter case; -1 when missing.
    int fieldIndex(const QString& name) const {
        const QStringList names = fields();
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
};

}  // namespace rivo::grid
