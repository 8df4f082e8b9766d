#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rivo::db {
class Database;
}

namespace rivo::grid {

// The list of a drop-down column: rows of a work table, shown in one or more columns. The
// value of `listField` of the picked row goes into the cell; typed text outside the list is
// taken as it stands.
class GridDropDown {
public:
    struct Column {
        QString field;
        int widthTwips = 1200;
    };

    GridDropDown(db::Database& db, const QString& table, const QList<Column>& columns,
                 const QString& listField, const QString& orderBy = {});

    // Reads the rows again (the screen refills the work table, then refreshes).
    void refresh();

    const QList<Column>& columns() const { return m_columns; }
    int listColumn() const { return m_listColumn; }
    int rowCount() const { return int(m_rows.size()); }
    QVariant value(int row, int column) const { return m_rows.value(row).value(column); }

private:
    db::Database& m_db;
    QString m_table;
    QList<Column> m_columns;
    QString m_orderBy;
    int m_listColumn = 0;
    QList<QVariantList> m_rows;
};

}  // namespace rivo::grid
