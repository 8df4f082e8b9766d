#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <Qt>
#include <utility>

class QObject;
class QStandardItemModel;

namespace rivo::db {
class Database;
}

namespace rivo::grid {

// The list of a drop-down column: rows of a work table, shown in one or more columns under
// their headings. The value of `listField` of the picked row goes into the cell; typed text
// outside the list is taken as it stands.
class GridDropDown {
public:
    struct Column {
        Column(QString field = {}, int widthTwips = 1200, QString caption = {}, QString format = {},
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
            : field(std::move(field)),
              widthTwips(widthTwips),
              caption(std::move(caption)),
              format(std::move(format)),
              alignment(alignment) {}

        QString field;
        int widthTwips;
        QString caption;  // heading over the column; a list without any shows no headings
        QString format;   // see formatCell()
        Qt::Alignment alignment;
    };

    // The rows are read when first asked for, unless refresh() reads them first: a screen
    // builds its lists before it fills their tables.
    GridDropDown(db::Database& db, const QString& table, const QList<Column>& columns,
                 const QString& listField, const QString& orderBy = {});

    // Reads the rows again (the screen refills the work table, then refreshes).
    void refresh();

    const QList<Column>& columns() const { return m_columns; }
    int listColumn() const { return m_listColumn; }
    int rowCount() const { return int(rows().size()); }
    QVariant value(int row, int column) const { return rows().value(row).value(column); }
    // The value as the list shows it, under its column's format.
    QString text(int row, int column) const;
    // The headings; empty when no column has one.
    QStringList captions() const;
    // The rows as the list shows them: texts, alignment and headings.
    QStandardItemModel* listModel(QObject* parent) const;

private:
    const QList<QVariantList>& rows() const;
    void readRows() const;

    db::Database& m_db;
    QString m_table;
    QList<Column> m_columns;
    QString m_orderBy;
    int m_listColumn = 0;
    mutable QList<QVariantList> m_rows;
    mutable bool m_read = false;
};

}  // namespace rivo::grid
