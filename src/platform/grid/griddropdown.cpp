/*
 * Reads the rows of a work table into a cache and turns them into formatted texts for a combo's
 * list. Lookups go through rows(), which reads the table on first use, while refresh() reads it
 * again at once. A model built by listModel() holds copies of the texts, so a later refresh() does
 * not change it.
 */
#include "platform/grid/griddropdown.h"

#include <QStandardItemModel>
#include <algorithm>

#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/grid/cellformat.h"

namespace rivo::grid {

GridDropDown::GridDropDown(db::Database& db, const QString& table, const QList<Column>& columns,
                           const QString& listField, const QString& orderBy)
    : m_db(db), m_table(table), m_columns(columns), m_orderBy(orderBy) {
    // Letter case is ignored and the last match wins; without a match m_listColumn stays 0, the
    // first column.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field.compare(listField, Qt::CaseInsensitive) == 0) m_listColumn = i;
}

const QList<QVariantList>& GridDropDown::rows() const {
    if (!m_read) readRows();
    return m_rows;
}

void GridDropDown::refresh() { readRows(); }

void GridDropDown::readRows() const {
    // The flag, not an empty m_rows, tells that the table was read, so one without rows is not
    // queried at each access.
    m_read = true;
    m_rows.clear();
    QStringList names;
    for (const Column& c : m_columns) names << db::quoteIdent(c.field);
    // m_orderBy goes in unquoted, as SQL, so it can hold several terms or a direction.
    db::Query q = m_db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                 .arg(names.join(u','), db::quoteIdent(m_table),
                                      m_orderBy.isEmpty() ? QStringLiteral("rowid") : m_orderBy));
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < m_columns.size(); ++i) row << q.value(i);
        m_rows << row;
    }
}

QString GridDropDown::text(int row, int column) const {
    return formatCell(value(row, column), m_columns.value(column).format);
}

QStringList GridDropDown::captions() const {
    QStringList captions;
    for (const Column& c : m_columns) captions << c.caption;
    // One caption is enough to keep the whole list, blanks included, so positions still match the
    // columns.
    if (std::all_of(captions.cbegin(), captions.cend(),
                    [](const QString& c) { return c.isEmpty(); }))
        captions.clear();
    return captions;
}

QStandardItemModel* GridDropDown::listModel(QObject* parent) const {
    auto* items = new QStandardItemModel(rowCount(), int(m_columns.size()), parent);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < m_columns.size(); ++c) {
            auto* item = new QStandardItem(text(r, c));
            item->setTextAlignment(m_columns[c].alignment);
            items->setItem(r, c, item);
        }
    }
    if (const QStringList headings = captions(); !headings.isEmpty())
        items->setHorizontalHeaderLabels(headings);
    return items;
}

}  // namespace rivo::grid
