/*
 * Serves the rows of a GridSource to the view, with the unwritten edits of at most one row laid
 * over them. setData() turns what an editor or check box delivers into a value and passes it to
 * m_editHandler; setPending() puts a value into the overlay, and value() looks there before it
 * asks the source. flushPending() writes the overlay by source field, discardPending() drops it.
 * With adding on, one more row follows the data rows.
 */
#include "platform/grid/gridmodel.h"

#include <QFont>

#include "platform/grid/cellformat.h"

namespace rivo::grid {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

void GridModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    m_columns = columns;
    m_pendingRow = -1;
    m_pending.clear();
    m_fieldOfColumn.clear();
    // -1 marks a column without a source field; flushPending() leaves such columns out.
    for (const GridColumn& c : m_columns)
        m_fieldOfColumn << (m_source && !c.field.isEmpty() ? m_source->fieldIndex(c.field) : -1);
    endResetModel();
}

void GridModel::columnChanged(int c) {
    if (c < 0 || c >= m_columns.size()) return;
    // The bound field may have changed too, so it is looked up again.
    m_fieldOfColumn[c] =
        m_source && !m_columns[c].field.isEmpty() ? m_source->fieldIndex(m_columns[c].field) : -1;
    Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, c), index(rowCount() - 1, c));
}

void GridModel::setSource(std::unique_ptr<GridSource> source) {
    m_source = std::move(source);
    // Setting the same columns again maps them to the new source's fields and drops edits meant
    // for the old one.
    setColumns(m_columns);
}

bool GridModel::refresh() {
    beginResetModel();
    // Edits are kept by row number, which may mean another row after the read.
    m_pendingRow = -1;
    m_pending.clear();
    const bool ok = m_source ? m_source->refresh() : false;
    endResetModel();
    return ok;
}

void GridModel::setAddNewRow(bool on) {
    if (on == m_addNew) return;
    beginResetModel();
    m_addNew = on;
    endResetModel();
}

int GridModel::fieldOf(int column) const { return m_fieldOfColumn.value(column, -1); }

QVariant GridModel::value(int row, int column) const {
    // This comes before the row check so that the add-new row, which the source does not have,
    // shows its edits. contains() lets a pending Null hide the stored value.
    if (row == m_pendingRow && m_pending.contains(column)) return m_pending.value(column);
    if (!m_source || row >= dataRowCount()) return {};
    return m_source->value(row, fieldOf(column));
}

void GridModel::setPending(int row, int column, const QVariant& value) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size()) return;
    // Only one row can have edits: with some pending in row 2, a call for row 5 drops them
    // unwritten, so flush first.
    if (m_pendingRow != row) {
        m_pending.clear();
        m_pendingRow = row;
    }
    m_pending.insert(column, value);
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

bool GridModel::flushPending() {
    // Nothing to write counts as success.
    if (m_pendingRow < 0 || !m_source) return true;
    QMap<int, QVariant> byField;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
        if (fieldOf(it.key()) >= 0) byField.insert(fieldOf(it.key()), it.value());
    const int row = m_pendingRow;
    if (isAddNewRow(row)) {
        // The add-new row becomes the data row and a fresh one appears below it. With 3 data rows,
        // row 3 takes the values and row 4 is the one inserted, so the current cell stays on the
        // row just written.
        beginInsertRows({}, row + 1, row + 1);
        const bool ok = m_source->append(byField);
        if (ok) {
            m_pendingRow = -1;
            m_pending.clear();
        }
        endInsertRows();
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        return ok;
    }
    // A refused update leaves the overlay as it was, so the row goes on showing its edits.
    if (!m_source->update(row, byField)) return false;
    m_pendingRow = -1;
    m_pending.clear();
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

void GridModel::discardPending() {
    // The row number is kept for the signal, which goes out after clearing so that views read the
    // stored values.
    const int row = m_pendingRow;
    m_pendingRow = -1;
    m_pending.clear();
    if (row >= 0 && row < rowCount())
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool GridModel::removeDataRow(int row) {
    if (!m_source || row < 0 || row >= dataRowCount()) return false;
    beginRemoveRows({}, row, row);
    const bool ok = m_source->remove(row);
    if (m_pendingRow == row) discardPending();
    endRemoveRows();
    return ok;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, hence 0 under a valid parent.
    return parent.isValid() ? 0 : dataRowCount() + (m_addNew ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridColumn& col = m_columns[index.column()];
    const QVariant v = value(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return col.checkBox ? QVariant() : QVariant(formatCell(v, col.format));
        case Qt::EditRole:
            // The editor gets the value without the column's format, and empty text for Null.
            return v.isValid() ? v.toString() : QString();
        case Qt::CheckStateRole:
            if (!col.checkBox) return {};
            // Without triState a Null falls through to toBool() and shows as unchecked.
            if (!v.isValid() && col.triState) return Qt::PartiallyChecked;
            return v.toBool() ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(col.alignment);
        case Qt::FontRole:
            if (col.fontSize > 0) {
                QFont f;
                f.setPointSize(col.fontSize);
                return f;
            }
            return {};
        case Qt::ForegroundRole:
            return col.foreColor.isValid() ? QVariant(col.foreColor) : QVariant();
        default:
            return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !m_editHandler) return false;
    const GridColumn& col = m_columns[index.column()];
    // Stays invalid, meaning Null, when the box is set to its partial state.
    QVariant stored;
    if (role == Qt::CheckStateRole && col.checkBox) {
        const auto state = Qt::CheckState(value.toInt());
        if (state != Qt::PartiallyChecked) stored = state == Qt::Checked;
    } else if (role == Qt::EditRole) {
        // Only text is parsed by the column's format; a value of another type passes unchanged.
        stored = value.typeId() == QMetaType::QString ? parseCellInput(value.toString(), col.format)
                                                      : value;
    } else {
        return false;
    }
    // Nothing is stored here: the handler decides, and its answer is what the view gets.
    return m_editHandler(index.row(), index.column(), stored);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& col = m_columns[index.column()];
    // Tested before checkBox, so a locked box cannot be clicked either. setPending() does not look
    // at locked, so code can still fill the cell.
    if (col.locked) return f;
    if (col.checkBox) return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section < m_columns.size()) {
        const GridColumn& c = m_columns[section];
        if (role == Qt::DisplayRole) return c.caption;
        if (role == Qt::ForegroundRole && c.headingColor.isValid()) return c.headingColor;
        if (role == Qt::FontRole && c.headingFontSize > 0) {
            QFont font;
            font.setPointSize(c.headingFontSize);
            return font;
        }
    }
    // Row headings, and roles a column leaves unset, get Qt's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace rivo::grid
