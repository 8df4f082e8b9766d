#pragma once

#include <QBasicTimer>
#include <QList>
#include <QPersistentModelIndex>
#include <QTableView>
#include <QVariant>
#include <functional>

#include "platform/grid/gridcolumn.h"

namespace rivo::db {
class Database;
}

namespace rivo::grid {

class ArraySource;
class GridDelegate;
class GridModel;

// The data grid of every list and entry screen: a QTableView bound to a work table of WorkDb
// (or to an in-memory array), with per-column captions, widths in twips, formats, check boxes
// and drop-downs, a current cell, pending edits of the current row, add-new and delete.
//
// Order of events (screens rely on it):
//
// Leaving an edited cell (Enter, Tab, a click elsewhere, commitEdit()):
//   1. beforeColUpdate(col, old, value, cancel): `value` is what will be stored (typed empty
//      text is already Null); a handler may change it, or cancel: the cell keeps `old`.
//   2. the value becomes a pending edit of the current row;
//   3. afterColUpdate(col)                      (not when cancelled, nor when nothing changed)
//   4. afterColEdit(col)                        (always, also when cancelled)
//   A check-box click runs the same steps. A pick from a drop-down list runs them (with
//   isPicking() true) and then dropDownPicked(col).
// Moving to another row with pending edits (a click, a key, Enter past the last column,
// setRow(), commitEdit()):
//   5. beforeRowUpdate(cancel): handlers may rewrite cells with setCurrentValue(); cancel
//      keeps the edits pending and the current cell where it was;
//   6. the row is written to the table (the add-new row is appended as a new row);
//   7. afterRowUpdate()
// After the current cell has moved (also without edits):
//   8. rowColChange(lastRow, lastCol)
//
// Keys reach the grid before the cell: keyDown(key, modifiers) may set key to 0 to swallow
// it; then, for a character, keyPress(ch) may set ch to 0 to swallow it. Enter (not
// swallowed) moves right: past the last visible column to the first of the next row.
// focusIn()/focusOut() fire when focus enters or leaves the grid as a whole (cell editors
// count as inside). dataError is never shown to the operator: a row the store refuses stays
// pending and the grid stays usable.
//
// A click on the cell that already is the current one opens its editor once no second click
// has made it a double-click; a key typed before that opens the editor at once and is kept
// there. A click that made the screen read the grid again before it arrived (the focus it
// took left a box that loads) opens no editor and lands on no row the read brought in: it goes
// to the add-new row in the clicked column, so what is typed next makes a new line and never
// replaces one the operator never saw (without adding, the current cell stays where the read
// put it).
//
// Keys typed ahead: a step that handlers leave for after the event at hand (writing the row,
// moving the cursor, recomputing totals) goes through runAfterInput(), which runs it before
// the window takes its next key, click or typed text; that input then goes where the step
// left the focus, as if the operator had waited.
//
// Settling an edit (settleAfterInput(), for entry screens whose totals follow every edit):
//   9. as a step of runAfterInput(): the pending row is written (5–7), the cursor goes back
//      to the cell a rule kept it in (8), then settled(), where the screen recomputes.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setColumns(const QList<GridColumn>& columns);
    int columnCount() const;
    const GridColumn& column(int col) const;
    // -1 when no column is bound to `field` (letter case ignored).
    int columnIndex(const QString& field) const;
    // Run-time changes of a column: format, caption, width, hidden, locked, colour …
    void setColumnFormat(int col, const QString& format);
    void setColumnCaption(int col, const QString& caption);
    void setColumnWidthTwips(int col, int twips);
    void setColumnHidden(int col, bool hidden);
    void setColumnFontSize(int col, int points);
    void setColumnTag(int col, const QString& tag);
    void setColumnHeadingColor(int col, const QColor& color);
    // Headings of `lines` lines, each caption wrapped inside its own column (a narrow day
    // column shows "21" over "日").
    void setHeadingLines(int lines);

    // Binds to a work table; `where`/`orderBy` are our own SQL with values bound from `params`.
    void bindTable(db::Database& db, const QString& table, const QString& where = {},
                   const QVariantList& params = {}, const QString& orderBy = {});
    // Binds to rows held in memory; fill them through the returned source, then refresh().
    ArraySource& bindArray(const QStringList& fields);
    // Reads the rows again; pending edits are dropped and there is no current row.
    void refresh();

    // Height of every row; by default a line of the grid's font with a little room.
    void setRowHeightTwips(int twips);

    void setAllowAddNew(bool on);
    [[nodiscard]] bool allowAddNew() const;
    void setAllowDelete(bool on) { m_allowDelete = on; }

    // Rows of data, without the add-new row.
    int rowCount() const;
    // -1: no current row.
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);
    [[nodiscard]] bool isAddNewRow() const;
    // A walk of the rows: moveFirst(), then moveNext() until atEnd().
    void moveFirst() { setRow(rowCount() > 0 ? 0 : -1); }
    void moveNext() { setRow(row() + 1 < rowCount() ? row() + 1 : -1); }
    [[nodiscard]] bool atEnd() const { return row() < 0 || row() >= rowCount(); }
    // Moves to the add-new row (adding must be on).
    void addNewRow();

    QVariant value(int row, int col) const;
    QString text(int row, int col) const;  // as shown
    // The font the cell's text is drawn in (GridColumn::shrinkText may make it smaller).
    QFont cellFont(int row, int col) const;
    QVariant currentValue(int col) const { return value(row(), col); }
    // Sets a cell of the current row as a pending edit (no column events).
    void setCurrentValue(int col, const QVariant& value);
    [[nodiscard]] bool hasPendingRow() const;
    // True while a drop-down pick runs the column steps (1–4): a handler of the picked column
    // may leave its work to dropDownPicked, which follows.
    [[nodiscard]] bool isPicking() const;

    // Ends an open cell edit and writes the pending row; false when a handler cancelled or the
    // table refused the row. The edits then stay pending in the row, so an event handler may
    // go on; a step that reads the table next (registration, print, totals) stops on false.
    bool commitEdit();
    // Drops the pending edits of the current row.
    void cancelEdit();
    // True while a cell editor is open holding text the operator typed there, not yet taken.
    [[nodiscard]] bool hasTypedEdit() const;
    // A typed cell value refused by the screen's rules: beeps and says why beside the cell.
    void refuseCell(const QString& why);
    // Runs `step` once the grid has finished with the input at hand: before the next key,
    // click or typed text reaches the grid's window, or when the event loop next runs,
    // whichever comes first. Steps run in the order given.
    void runAfterInput(std::function<void()> step);
    // Leaves the settle step (9 above) for after the input at hand. `cursorCol` >= 0 brings the
    // cursor back to that column of the row being edited now (row()), once the row is written:
    // a rule refused what was typed there. Calls made before the step runs share it, the last
    // column asked for winning; a call while it runs leaves another step.
    void settleAfterInput(int cursorCol = -1);
    // Deletes the current row (adding the add-new row only drops its pending edits); false
    // when deleting is off or there is no current data row.
    [[nodiscard]] bool deleteCurrentRow();

Q_SIGNALS:
    void beforeColUpdate(int col, const QVariant& oldValue, QVariant& value, bool& cancel);
    void afterColUpdate(int col);
    void afterColEdit(int col);
    void beforeRowUpdate(bool& cancel);
    void afterRowUpdate();
    void rowColChange(int lastRow, int lastCol);
    void dropDownPicked(int col);
    void keyDown(int& key, Qt::KeyboardModifiers modifiers);
    void keyPress(QChar& ch);
    void doubleClicked(int row);
    void focusIn();
    void focusOut();
    void settled();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool applyEdit(int row, int col, const QVariant& value);
    [[nodiscard]] bool updateRow();
    // Closes the open cell editor, if any; `commit` first takes what was typed.
    void endCellEdit(bool commit);
    // Runs the grid's own key handling; true when the key was used up.
    [[nodiscard]] bool handleKey(QKeyEvent* event, bool inEditor);
    void moveRight();
    void applyColumnLook(int col);
    void fitColumnsToText();
    [[nodiscard]] bool isInside(QWidget* w) const;
    // Runs the steps left by runAfterInput(); true when there were any.
    bool runSteps();
    // True for input on its way into the grid's window while steps wait.
    [[nodiscard]] bool isInputOfWindow(QObject* watched, QEvent* event) const;
    void settle();

    GridModel* m_model;
    GridDelegate* m_delegate;
    bool m_allowDelete = false;
    bool m_moving = false;      // moves of our own that fire no events
    bool m_forwarding = false;  // the view hands a key it has seen on to a new editor
    int m_updatingRow = -1;     // the row being written or edited while its events run
    QMetaObject::Connection m_focusWatch;
    QList<std::function<void()>> m_steps;
    bool m_settlePending = false;
    int m_settleRow = -1;
    int m_settleCol = -1;             // -1: the cursor stays where the row was written
    QWidget* m_committing = nullptr;  // the editor whose text is being taken now
    QBasicTimer m_clickEdit;  // runs from a click on the current cell until its editor opens
    QPersistentModelIndex m_clickEditAt;
    bool m_pressOnCurrent = false;
    bool m_pressOutdated = false;  // the grid was read again under the press in progress
    int m_lender = -1;             // the column narrowed for a column widened to fit its text
    int m_lenderWidth = 0;
};

}  // namespace rivo::grid
