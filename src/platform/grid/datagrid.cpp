#include "platform/grid/datagrid.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QWindow>
#include <utility>

#include "platform/grid/arraysource.h"
#include "platform/grid/cellformat.h"
#include "platform/grid/griddelegate.h"
#include "platform/grid/gridmodel.h"
#include "platform/grid/tablesource.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/twips.h"

namespace rivo::grid {

namespace {

bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    return !a.isValid() || a.toString() == b.toString();
}
}  // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent),
      m_model(new GridModel(this)),
      m_delegate(new GridDelegate(
          *m_model, [this](QKeyEvent* e) { return !m_forwarding && handleKey(e, true); }, this)) {
    setModel(m_model);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the current cell opens its editor through our own timer (mouseReleaseEvent):
    // the view's own one drops every key typed while it runs.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    m_model->setEditHandler(
        [this](int row, int col, const QVariant& v) { return applyEdit(row, col, v); });
    connect(m_delegate, &GridDelegate::dropDownPicked, this, &DataGrid::dropDownPicked);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            const bool wasIn = isInside(old);
            const bool isIn = isInside(now);
            if (!wasIn && isIn) Q_EMIT focusIn();
            if (wasIn && !isIn) Q_EMIT focusOut();
        });
}

DataGrid::~DataGrid() {
    // ~QWidget below still moves the focus away from the grid and its editor; by then this is
    // no longer a grid to report on.
    disconnect(m_focusWatch);
    if (qApp) qApp->removeEventFilter(this);
}

bool DataGrid::isInside(QWidget* w) const {
    // Walks past window borders too: a drop-down's list is a pop-up window of its combo.
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    m_model->setColumns(columns);
    for (int c = 0; c < columns.size(); ++c) applyColumnLook(c);
}

int DataGrid::columnCount() const { return m_model->columnCount(); }

const GridColumn& DataGrid::column(int col) const { return m_model->column(col); }

int DataGrid::columnIndex(const QString& field) const {
    for (int c = 0; c < columnCount(); ++c)
        if (column(c).field.compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void DataGrid::applyColumnLook(int col) {
    const GridColumn& c = m_model->column(col);
    setColumnWidth(col, c.widthTwips / widgets::kTwipsPerPixel);
    QTableView::setColumnHidden(col, c.hidden);
    m_model->columnChanged(col);
}

void DataGrid::setColumnFormat(int col, const QString& format) {
    m_model->columns()[col].format = format;
    applyColumnLook(col);
}
void DataGrid::setColumnCaption(int col, const QString& caption) {
    m_model->columns()[col].caption = caption;
    applyColumnLook(col);
}
void DataGrid::setColumnWidthTwips(int col, int twips) {
    m_model->columns()[col].widthTwips = twips;
    applyColumnLook(col);
}
void DataGrid::setColumnHidden(int col, bool hidden) {
    m_model->columns()[col].hidden = hidden;
    applyColumnLook(col);
}
void DataGrid::setColumnFontSize(int col, int points) {
    m_model->columns()[col].fontSize = points;
    applyColumnLook(col);
}
void DataGrid::setColumnTag(int col, const QString& tag) { m_model->columns()[col].tag = tag; }
void DataGrid::setColumnHeadingColor(int col, const QColor& color) {
    m_model->columns()[col].headingColor = color;
    applyColumnLook(col);
}

void DataGrid::setHeadingLines(int lines) {
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    header->setFixedHeight(lines * header->fontMetrics().height() + 6);
}

void DataGrid::bindTable(db::Database& db, const QString& table, const QString& where,
                         const QVariantList& params, const QString& orderBy) {
    m_model->setSource(std::make_unique<TableSource>(db, table, where, params, orderBy));
    for (int c = 0; c < columnCount(); ++c) applyColumnLook(c);
    refresh();
}

ArraySource& DataGrid::bindArray(const QStringList& fields) {
    auto source = std::make_unique<ArraySource>(fields);
    ArraySource& ref = *source;
    m_model->setSource(std::move(source));
    for (int c = 0; c < columnCount(); ++c) applyColumnLook(c);
    return ref;
}

void DataGrid::refresh() {
    endCellEdit(false);
    m_clickEdit.stop();
    // The press now on its way to the grid took the focus from a box whose leaving reads the
    // grid again: the cell under it is not the one the operator clicked.
    if (QGuiApplication::mouseButtons() != Qt::NoButton &&
        viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        m_pressOutdated = true;
    const int lastCol = qMax(0, col());
    m_moving = true;
    // A table that cannot be read shows no rows; the step that filled it tells its own failure.
    (void)m_model->refresh();
    // As the list controls always did: after a refresh the first row is current.
    if (rowCount() > 0) setCurrentIndex(m_model->index(0, lastCol));
    m_moving = false;
    fitColumnsToText();
}

void DataGrid::fitColumnsToText() {
    if (m_lender >= 0) setColumnWidth(std::exchange(m_lender, -1), m_lenderWidth);
    int lastFitted = -1;
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& column = m_model->column(c);
        if (!column.fitText || column.hidden) continue;
        const int design = column.widthTwips / widgets::kTwipsPerPixel;
        setColumnWidth(c, std::max(design, sizeHintForColumn(c)));
        lastFitted = c;
    }
    if (lastFitted < 0) return;
    // A column shown whole is also kept in sight: the room it needs comes from the widest
    // column left of it, down to what that one's own texts need.
    int right = 0;
    int widest = -1;
    for (int c = 0; c <= lastFitted; ++c) {
        if (isColumnHidden(c)) continue;
        right += columnWidth(c);
        if (!m_model->column(c).fitText && (widest < 0 || columnWidth(c) > columnWidth(widest)))
            widest = c;
    }
    if (widest < 0) return;
    int room = maximumViewportSize().width();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        room -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int lend = std::min(right - room, columnWidth(widest) - sizeHintForColumn(widest));
    if (lend <= 0) return;
    m_lender = widest;
    m_lenderWidth = columnWidth(widest);
    setColumnWidth(widest, m_lenderWidth - lend);
}

void DataGrid::setRowHeightTwips(int twips) {
    verticalHeader()->setDefaultSectionSize(twips / widgets::kTwipsPerPixel);
}

void DataGrid::setAllowAddNew(bool on) {
    m_moving = true;
    m_model->setAddNewRow(on);
    m_moving = false;
}

bool DataGrid::allowAddNew() const { return m_model->hasAddNewRow(); }

int DataGrid::rowCount() const { return m_model->dataRowCount(); }

int DataGrid::row() const {
    if (m_updatingRow >= 0) return m_updatingRow;
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DataGrid::setRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        if (commitEdit()) setCurrentIndex({});
        return;
    }
    int c = col();
    if (c < 0) c = 0;
    while (c < columnCount() - 1 && isColumnHidden(c)) ++c;
    setCurrentIndex(m_model->index(row, c));
}

int DataGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void DataGrid::setCol(int col) {
    if (col < 0 || col >= columnCount()) return;
    setCurrentIndex(m_model->index(qMax(0, row()), col));
}

bool DataGrid::isAddNewRow() const { return m_model->isAddNewRow(row()); }

void DataGrid::addNewRow() {
    if (!allowAddNew()) return;
    setRow(rowCount());
}

QVariant DataGrid::value(int row, int col) const { return m_model->value(row, col); }

QString DataGrid::text(int row, int col) const {
    return formatCell(m_model->value(row, col), column(col).format);
}

QFont DataGrid::cellFont(int row, int col) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = m_model->index(row, col);
    option.rect = visualRect(index);
    return m_delegate->cellFont(option, index);
}

void DataGrid::setCurrentValue(int col, const QVariant& value) {
    if (row() >= 0) m_model->setPending(row(), col, value);
}

bool DataGrid::hasPendingRow() const { return m_model->hasPending(); }

bool DataGrid::isPicking() const { return m_delegate->picking(); }

bool DataGrid::applyEdit(int row, int col, const QVariant& value) {
    const QVariant old = m_model->value(row, col);
    if (sameValue(old, value)) {
        Q_EMIT afterColEdit(col);
        return false;
    }
    // A check box ticked on another row than the one being edited: that row is stored first,
    // as a move would store it, or its change would be dropped for this one.
    if (m_model->hasPending() && m_model->pendingRow() != row && !updateRow()) {
        Q_EMIT afterColEdit(col);
        return false;
    }
    QVariant v = value;
    bool cancel = false;
    // An editor left by moving to another row is committed after the move: its handlers
    // still see the edited row as the current one.
    const int updating = std::exchange(m_updatingRow, row);
    Q_EMIT beforeColUpdate(col, old, v, cancel);
    if (cancel) {
        Q_EMIT afterColEdit(col);
        m_updatingRow = updating;
        return false;
    }
    m_model->setPending(row, col, v);
    Q_EMIT afterColUpdate(col);
    Q_EMIT afterColEdit(col);
    m_updatingRow = updating;
    return true;
}

bool DataGrid::updateRow() {
    if (!m_model->hasPending()) return true;
    m_updatingRow = m_model->pendingRow();
    bool cancel = false;
    Q_EMIT beforeRowUpdate(cancel);
    const bool ok = !cancel && m_model->flushPending();
    m_updatingRow = -1;
    if (ok) Q_EMIT afterRowUpdate();
    return ok;
}

void DataGrid::commitData(QWidget* editor) {
    QWidget* const outer = std::exchange(m_committing, editor);
    QTableView::commitData(editor);
    m_committing = outer;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The view lets go of the editor before it takes the focus back; a drop-down whose typed text
    // matches an entry reports that as a pick when it loses the focus, which must not reach the
    // grid (Esc on a showing completion drops the text).
    if (editor) editor->disconnect(m_delegate);
    QTableView::closeEditor(editor, hint);
}

void DataGrid::endCellEdit(bool commit) {
    // Handlers of the commit may close the editor already: a modal dialog takes the focus, a
    // move of the current cell ends the edit. A closed editor is no longer the view's.
    const QPersistentModelIndex at = currentIndex();
    const QPointer<QWidget> editor = indexWidget(at);
    // Asked by a handler of this very editor's commit: whoever is committing it closes it
    // next (the key that ended it, Tab, still moves on), after the handlers are done.
    if (editor && editor == m_committing) return;
    if (editor && commit) commitData(editor);
    if (editor && indexWidget(at) == editor)
        closeEditor(editor, commit ? QAbstractItemDelegate::NoHint
                                   : QAbstractItemDelegate::RevertModelCache);
}

bool DataGrid::commitEdit() {
    endCellEdit(true);
    return updateRow();
}

void DataGrid::refuseCell(const QString& why) {
    widgets::beep();
    widgets::showInputNotice(viewport(), why, visualRect(currentIndex()));
}

void DataGrid::cancelEdit() {
    endCellEdit(false);
    m_model->discardPending();
}

bool DataGrid::hasTypedEdit() const {
    QWidget* editor = indexWidget(currentIndex());
    auto* combo = qobject_cast<QComboBox*>(editor);
    const QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    // Set by typing (and input-method text) only, never by the text the editor opened with.
    return (line && line->isModified()) || GridDelegate::typedInto(editor);
}

bool DataGrid::deleteCurrentRow() {
    if (!m_allowDelete || row() < 0) return false;
    endCellEdit(false);
    if (isAddNewRow()) {
        m_model->discardPending();
        return false;
    }
    return m_model->removeDataRow(row());
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    m_clickEdit.stop();
    if (m_moving) return;
    const int lastRow = previous.isValid() ? previous.row() : -1;
    const int lastCol = previous.isValid() ? previous.column() : -1;
    const int newRow = current.isValid() ? current.row() : -1;
    if (m_model->hasPending() && m_model->pendingRow() == lastRow && newRow != lastRow &&
        !updateRow()) {
        m_moving = true;
        setCurrentIndex(previous);
        m_moving = false;
        return;
    }
    if (newRow != lastRow || (current.isValid() ? current.column() : -1) != lastCol)
        Q_EMIT rowColChange(lastRow, lastCol);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    // The check box takes the press for itself, so the view would leave the current row
    // where it was: the row is made current first, storing the row left behind.
    const QModelIndex at = indexAt(event->position().toPoint());
    m_clickEdit.stop();
    if (std::exchange(m_pressOutdated, false)) {
        // The rows under the pointer came in with the press: the operator aimed at a line they
        // never saw, so what they type goes onto a new line, never over a stored one.
        m_pressOnCurrent = false;
        if (at.isValid() && allowAddNew()) setCurrentIndex(m_model->index(rowCount(), at.column()));
        return;
    }
    m_pressOnCurrent = event->button() == Qt::LeftButton && at.isValid() && at == currentIndex();
    if (at.isValid() && at.row() != row() && (m_model->flags(at) & Qt::ItemIsUserCheckable)) {
        setCurrentIndex(at);
        if (currentIndex().row() != at.row()) return;  // the row left could not be stored
    }
    QTableView::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (!std::exchange(m_pressOnCurrent, false) || at != currentIndex() ||
        event->button() != Qt::LeftButton || indexWidget(at) ||
        !(m_model->flags(at) & Qt::ItemIsEditable))
        return;
    // A second click may still make it a double-click, which opens nothing.
    m_clickEditAt = at;
    m_clickEdit.start(QApplication::doubleClickInterval(), this);
}

void DataGrid::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_clickEdit.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    m_clickEdit.stop();
    if (m_clickEditAt.isValid() && m_clickEditAt == currentIndex() && !indexWidget(m_clickEditAt))
        edit(m_clickEditAt);
}

void DataGrid::moveRight() {
    int r = row();
    if (r < 0) return;
    for (int c = col() + 1; c < columnCount(); ++c)
        if (!isColumnHidden(c)) {
            setCurrentIndex(m_model->index(r, c));
            return;
        }
    int first = 0;
    while (first < columnCount() - 1 && isColumnHidden(first)) ++first;
    if (isAddNewRow()) {
        // The new line is stored first; the next add-new row then follows it.
        if (!m_model->hasPending() || !commitEdit()) return;
    }
    if (r + 1 < m_model->rowCount()) setCurrentIndex(m_model->index(r + 1, first));
}

bool DataGrid::handleKey(QKeyEvent* event, bool inEditor) {
    int key = event->key();
    Q_EMIT keyDown(key, event->modifiers());
    if (key == 0 && event->key() != 0) return true;
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        QChar ch = text[0];
        Q_EMIT keyPress(ch);
        if (ch.isNull()) return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (inEditor) endCellEdit(true);
        moveRight();
        return true;
    }
    return false;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // A key typed before a click's editor opened opens it itself, and is kept there.
    m_clickEdit.stop();
    if (handleKey(event, false)) return;
    // A key that opens an editor is handed on to it; the grid has already seen it.
    m_forwarding = true;
    QTableView::keyPressEvent(event);
    m_forwarding = false;
}

void DataGrid::runAfterInput(std::function<void()> step) {
    m_steps.append(std::move(step));
    if (m_steps.size() > 1) return;
    // Installed afresh, the filter sees the window's input before the window's key preview.
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(
        this, [this] { runSteps(); }, Qt::QueuedConnection);
}

void DataGrid::settleAfterInput(int cursorCol) {
    if (cursorCol >= 0) {
        m_settleRow = row();
        m_settleCol = cursorCol;
    }
    if (std::exchange(m_settlePending, true)) return;
    runAfterInput([this] { settle(); });
}

void DataGrid::settle() {
    m_settlePending = false;
    commitEdit();
    if (m_settleCol >= 0) {
        setRow(m_settleRow);
        setCol(std::exchange(m_settleCol, -1));
    }
    Q_EMIT settled();
}

bool DataGrid::runSteps() {
    if (m_steps.isEmpty()) return false;
    qApp->removeEventFilter(this);
    const QPointer<DataGrid> self = this;
    // A step may leave further steps, and may close the window.
    for (const auto& step : std::exchange(m_steps, {})) {
        step();
        if (!self) break;
    }
    return true;
}

bool DataGrid::isInputOfWindow(QObject* watched, QEvent* event) const {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
    }
    if (watched->isWindowType()) return watched == window()->windowHandle();
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == window();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (m_steps.isEmpty() || !isInputOfWindow(watched, event))
        return QTableView::eventFilter(watched, event);
    // Input from the window system is routed to the focus after this filter; typed text or a
    // key sent to a control goes instead to where the steps have left the focus.
    const QPointer<QWidget> before = QApplication::focusWidget();
    runSteps();
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
    QWidget* now = QApplication::focusWidget();
    if (!typed || !watched->isWidgetType() || now == before || !now) return false;
    QCoreApplication::sendEvent(now, event);
    return true;
}

void DataGrid::inputMethodEvent(QInputMethodEvent* event) {
    // The view opens the cell's editor for the first text the input method sends while no
    // cell is edited, but does not hand that text on: the editor gets it here.
    const bool editing = indexWidget(currentIndex()) != nullptr;
    m_clickEdit.stop();
    QTableView::inputMethodEvent(event);
    QWidget* editor = indexWidget(currentIndex());
    if (editing || !editor) return;
    if (event->commitString().isEmpty() && event->preeditString().isEmpty()) return;
    QCoreApplication::sendEvent(editor, event);
    event->accept();
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    m_clickEdit.stop();
    Q_EMIT doubleClicked(rowAt(event->position().toPoint().y()));
    QTableView::mouseDoubleClickEvent(event);
}

}  // namespace rivo::grid
