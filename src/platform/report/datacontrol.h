#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace rivo::report {

// The line source of a layout: a database file and a record source, either a table name or
// a SELECT text kept verbatim (it is always the layout's own text, never operator input).
// The rows are read when the run starts, in the order the source gives them (a table in
// insertion order).
class DataControl {
public:
    QString databasePath;
    QString recordSource;

    [[nodiscard]] bool isBound() const { return !recordSource.trimmed().isEmpty(); }

    // Reads every row; false (and no rows) when the file or the source cannot be read, also
    // when the read fails part-way.
    [[nodiscard]] bool open();
    int rowCount() const { return int(m_rows.size()); }
    const QVariantMap& row(int index) const { return m_rows.at(index); }

    // The cursor of the run. The set is read ahead, as the old data control did: while the
    // last row is formatted the cursor already stands past it, so eof() is true.
    [[nodiscard]] bool eof() const { return m_position >= m_rows.size(); }
    void setPosition(int position) { m_position = position; }

private:
    QList<QVariantMap> m_rows;
    qsizetype m_position = 0;
};

}  // namespace rivo::report
