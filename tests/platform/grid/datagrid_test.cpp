/*
 * Drives a DataGrid as an operator would, with keys, clicks, input-method text and focus changes,
 * and compares three places: the grid's own values, the order of its events, and the rows in the
 * database. A typed value goes from the cell editor through the column events into a pending row,
 * and reaches the table when that row is left or commitEdit is called. The fixture's hooks let a
 * test change or cancel a value at either stage. Other tests cover drop-down lists, modal dialogs,
 * destruction with the focus inside, and binding to an array.
 */
#include "platform/grid/datagrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>

#include "platform/db/query.h"
#include "platform/grid/arraysource.h"
#include "platform/grid/griddropdown.h"
#include "support/activewindow.h"
#include "support/modaldialog.h"
#include "support/testcontext.h"

using namespace rivo;
using grid::DataGrid;
using grid::GridColumn;

namespace {

// A work table of three lines bound to a grid with a name, a number and a check-box column;
// every event lands in `log` in the order it fired.
class DataGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            db().exec(R"(CREATE TABLE "w明細" ("名称" TEXT, "数量" INTEGER, "済" INTEGER))"));
        // The quantity 0 in the middle row lets the tests see how a format treats zero.
        for (auto [name, qty] : {std::pair{"りんご", 3}, {"みかん", 0}, {"ぶどう", 12}})
            ASSERT_TRUE(db().exec(R"(INSERT INTO "w明細" VALUES (?, ?, 0))",
                                  {QString::fromUtf8(name), qty}));
        GridColumn name = GridColumn::bound("名称", "品名", 1500);
        GridColumn qty = GridColumn::bound("数量", "数量");
        qty.format = "#,###";
        GridColumn done = GridColumn::bound("済", "済");
        done.checkBox = true;
        grid.setColumns({name, qty, done});
        grid.bindTable(db(), "w明細");
        grid.resize(400, 200);
        grid.show();
        QObject::connect(&grid, &DataGrid::beforeColUpdate,
                         [this](int c, const QVariant&, QVariant& v, bool& cancel) {
                             // The log entry comes before the hook, so a cancelled update still
                             // shows in the log.
                             log << QStringLiteral("beforeColUpdate %1").arg(c);
                             if (onBeforeCol) onBeforeCol(c, v, cancel);
                         });
        QObject::connect(&grid, &DataGrid::afterColUpdate,
                         [this](int c) { log << QStringLiteral("afterColUpdate %1").arg(c); });
        QObject::connect(&grid, &DataGrid::afterColEdit,
                         [this](int c) { log << QStringLiteral("afterColEdit %1").arg(c); });
        QObject::connect(&grid, &DataGrid::beforeRowUpdate, [this](bool& cancel) {
            log << QStringLiteral("beforeRowUpdate %1").arg(grid.row());
            if (onBeforeRow) onBeforeRow(cancel);
        });
        QObject::connect(&grid, &DataGrid::afterRowUpdate,
                         [this] { log << QStringLiteral("afterRowUpdate"); });
        // The signal carries the cell that was left; the grid itself already answers with the new
        // one, and the log entry joins both.
        QObject::connect(&grid, &DataGrid::rowColChange, [this](int r, int c) {
            log << QStringLiteral("rowColChange %1,%2 -> %3,%4")
                       .arg(r)
                       .arg(c)
                       .arg(grid.row())
                       .arg(grid.col());
        });
        QObject::connect(&grid, &DataGrid::dropDownPicked,
                         [this](int c) { log << QStringLiteral("dropDownPicked %1").arg(c); });
    }

    db::Database& db() { return tc->WorkDb; }
    QVariantList column(const QString& field) {
        QVariantList values;
        // Reads the table and not the grid, so an edit that is still pending does not show here.
        // Order by rowid is the order of insertion.
        db::Query q =
            db().query(QStringLiteral(R"(SELECT "%1" FROM "w明細" ORDER BY rowid)").arg(field));
        while (q.next()) values << q.value(0);
        return values;
    }
    // Null while the current cell has no open editor.
    QWidget* editor() { return grid.indexWidget(grid.currentIndex()); }
    // Types into the current cell as the operator does: the first key opens the editor.
    void type(const QString& text) {
        for (QChar ch : text) {
            // Looked up again for each character: the first one goes to the grid and opens the
            // editor, and the rest must go to that editor.
            QWidget* target = editor() ? editor() : static_cast<QWidget*>(&grid);
            // Qt's key codes for ASCII letters are their capitals, so the character is raised
            // first. Other characters have no key code here and travel in the event's text alone.
            const int key =
                ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : int(Qt::Key_unknown);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
        }
    }
    void enter() {
        QTest::keyClick(editor() ? editor() : static_cast<QWidget*>(&grid), Qt::Key_Return);
    }

    // Declared before the grid and so destroyed after it: the grid is gone before the context that
    // holds its database.
    test::TestContext tc;
    DataGrid grid;
    QStringList log;
    std::function<void(int, QVariant&, bool&)> onBeforeCol;
    std::function<void(bool&)> onBeforeRow;
};

TEST_F(DataGridTest, refresh_makes_the_first_row_current_and_formats_cells) {
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.text(1, 1), "");  // "#,###" shows 0 blank
    EXPECT_EQ(grid.text(2, 1), "12");
    grid.setColumnFormat(1, "Standard");
    EXPECT_EQ(grid.text(1, 1), "0.00");
    EXPECT_EQ(grid.columnIndex("数量"), 1);
    // The signals were connected after the table was bound, so an empty log says that changing a
    // format fires none of them.
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(DataGridTest, enter_moves_right_then_down_with_events_in_order) {
    grid.setCol(0);
    type("梨");
    enter();
    type("1234");
    enter();  // leaves the number column for the check column
    enter();  // past the last column: row update, then row 1
    // Each edited cell closes its three column events before the move is reported. The row events
    // come once, when Enter leaves the last column, and before the change to row 1, so their
    // handlers still see row 0.
    EXPECT_EQ(log, QStringList({"beforeColUpdate 0", "afterColUpdate 0", "afterColEdit 0",
                                "rowColChange 0,0 -> 0,1", "beforeColUpdate 1", "afterColUpdate 1",
                                "afterColEdit 1", "rowColChange 0,1 -> 0,2", "beforeRowUpdate 0",
                                "afterRowUpdate", "rowColChange 0,2 -> 1,0"}));
    EXPECT_EQ(column("名称").value(0), QVariant("梨"));
    EXPECT_EQ(column("数量").value(0).toInt(), 1234);
    EXPECT_EQ(grid.text(0, 1), "1,234");
}

TEST_F(DataGridTest, cell_edits_stay_pending_until_the_row_is_left) {
    grid.setCol(0);
    type("梨");
    enter();
    EXPECT_TRUE(grid.hasPendingRow());
    EXPECT_EQ(grid.value(0, 0), QVariant("梨"));
    // The grid already shows the new name while the table keeps the old one.
    EXPECT_EQ(column("名称").value(0), QVariant("りんご"));
    // Moving to another row is what stores the pending one.
    grid.setRow(2);
    EXPECT_FALSE(grid.hasPendingRow());
    EXPECT_EQ(column("名称").value(0), QVariant("梨"));
}

// The table emptied under the grid (made again in a new work file): the edit stores nothing,
// and the grid does not take it as stored.
TEST_F(DataGridTest, an_edit_of_a_row_gone_from_its_table_is_not_taken_as_stored) {
    grid.setCol(0);
    type("梨");
    enter();
    // The delete goes around the grid, which still holds the row and its pending edit. The later
    // update therefore finds no row to change.
    ASSERT_TRUE(db().exec(QStringLiteral(R"(DELETE FROM "w明細")")));
    EXPECT_FALSE(grid.commitEdit());
    EXPECT_TRUE(grid.hasPendingRow());
    EXPECT_TRUE(column("名称").isEmpty());
}

TEST_F(DataGridTest, before_col_update_may_change_or_cancel_the_value) {
    onBeforeCol = [](int, QVariant& v, bool& cancel) {
        if (v.toString() == "no")
            cancel = true;
        else
            v = QString(v.toString() + "!");
    };
    grid.setCol(0);
    type("no");
    enter();
    EXPECT_EQ(grid.value(0, 0), QVariant("りんご"));
    // Cancelling skips afterColUpdate, but afterColEdit still reports that the editor is done.
    EXPECT_EQ(log.mid(0, 2), QStringList({"beforeColUpdate 0", "afterColEdit 0"}));
    // Enter moved on to column 1 even though the value was refused, so the test goes back first.
    grid.setCol(0);
    type("yes");
    EXPECT_TRUE(grid.commitEdit());
    EXPECT_EQ(column("名称").value(0), QVariant("yes!"));
}

TEST_F(DataGridTest, committing_an_emptied_cell_stores_null) {
    grid.setCol(0);
    grid.edit(grid.currentIndex());
    qobject_cast<QLineEdit*>(editor())->clear();
    EXPECT_TRUE(grid.commitEdit());
    // An SQL NULL reads back as an invalid QVariant, whereas an empty string would be valid. The
    // neighbouring row shows that nothing else was cleared.
    EXPECT_FALSE(column("名称").value(0).isValid());
    EXPECT_TRUE(column("名称").value(1).isValid());
}

TEST_F(DataGridTest, before_row_update_may_rewrite_cells_or_keep_the_row) {
    bool refuse = true;
    // Captures refuse by reference, so the same handler first holds the row back and later lets it
    // go.
    onBeforeRow = [&](bool& cancel) {
        if (refuse)
            cancel = true;
        else
            grid.setCurrentValue(2, true);
    };
    grid.setCol(0);
    type("梨");
    enter();
    grid.setRow(1);
    EXPECT_EQ(grid.row(), 0);  // refused: the operator stays in the row
    EXPECT_TRUE(grid.hasPendingRow());
    refuse = false;
    grid.setRow(1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(column("名称").value(0), QVariant("梨"));
    EXPECT_EQ(column("済").value(0).toInt(), 1);
}

TEST_F(DataGridTest, add_new_row_appends_in_order_and_delete_removes) {
    EXPECT_FALSE(grid.deleteCurrentRow());  // deleting is off
    grid.setAllowAddNew(true);
    // The row for new entries comes after the stored ones, at index 3 here.
    grid.addNewRow();
    EXPECT_TRUE(grid.isAddNewRow());
    grid.setCol(0);
    type("桃");
    enter();
    type("7");
    enter();
    // This third Enter leaves the check column, which stores the row as the fourth. The grid then
    // stands on a fresh entry row at index 4, ready for the next line.
    enter();
    EXPECT_EQ(column("名称"), QVariantList({"りんご", "みかん", "ぶどう", "桃"}));
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_TRUE(grid.isAddNewRow());

    grid.setAllowDelete(true);
    // The entry row is left without anything typed, so no empty line is added: four rows less the
    // deleted one make three.
    grid.setRow(1);
    EXPECT_TRUE(grid.deleteCurrentRow());
    EXPECT_EQ(column("名称"), QVariantList({"りんご", "ぶどう", "桃"}));
    EXPECT_EQ(grid.rowCount(), 3);
}

TEST_F(DataGridTest, keys_can_be_swallowed_before_the_cell_sees_them) {
    // The handler gets the key by reference, and setting it to 0 keeps it from the cell. A null
    // QChar does the same for a typed character in keyPress.
    QObject::connect(&grid, &DataGrid::keyDown, [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F5) key = 0;
    });
    QObject::connect(&grid, &DataGrid::keyPress, [](QChar& ch) {
        if (ch == u'x') ch = QChar();
    });
    int f5 = 0;
    // Qt calls handlers in the order they were connected, so this one sees the key after the first
    // has set it to 0.
    QObject::connect(&grid, &DataGrid::keyDown,
                     [&](int& key, Qt::KeyboardModifiers) { f5 += key == 0; });
    grid.setCol(0);
    QTest::keyClick(&grid, Qt::Key_F5);
    EXPECT_EQ(f5, 1);
    type("x");
    // A swallowed character must not open the editor either.
    EXPECT_EQ(editor(), nullptr);
    // Here the editor opens on "a", and "x" is swallowed inside it, so the handler covers keys
    // that go to the editor as well.
    type("axb");
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor())->text(), "ab");
}

TEST_F(DataGridTest, check_box_click_runs_the_column_events) {
    grid.setCol(2);
    // Sets the check state through the model, with no mouse position to work out.
    grid.model()->setData(grid.currentIndex(), Qt::Checked, Qt::CheckStateRole);
    // The first log entry is the move made by setCol(2), so the comparison starts after it.
    EXPECT_EQ(log.mid(1, 3),
              QStringList({"beforeColUpdate 2", "afterColUpdate 2", "afterColEdit 2"}));
    EXPECT_TRUE(grid.commitEdit());
    EXPECT_EQ(column("済").value(0).toInt(), 1);
}

TEST_F(DataGridTest, check_boxes_clicked_row_after_row_are_all_stored) {
    // A click on a check box goes to the box first; the row under it becomes current and the
    // row left behind is stored, so no tick is lost to the next one.
    for (int r : {0, 2}) {
        // Asks the style where it draws the check box within the cell, since a click elsewhere in
        // the cell would not hit the box.
        QStyleOptionViewItem cell;
        cell.rect = grid.visualRect(grid.model()->index(r, 2));
        cell.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, &grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
        EXPECT_EQ(grid.row(), r);
    }
    // The click on row 2 stored row 0. The tick in row 2 is still pending and so not in the table
    // yet.
    EXPECT_EQ(column("済"), QVariantList({1, 0, 0}));
    // A tick set on another row than the pending one stores the pending row first.
    grid.model()->setData(grid.model()->index(1, 2), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(grid.commitEdit());
    EXPECT_EQ(column("済"), QVariantList({1, 1, 1}));
}

TEST_F(DataGridTest, drop_down_takes_the_list_field_or_free_text) {
    ASSERT_TRUE(db().exec(R"(CREATE TABLE "w区分" ("コード" TEXT, "名称" TEXT))"));
    ASSERT_TRUE(db().exec(R"(INSERT INTO "w区分" VALUES ('01', '果物'), ('02', '野菜'))"));
    // The last argument names the field a pick puts into the cell: the second line gives 野菜 and
    // not its code 02.
    grid::GridDropDown dd(db(), "w区分", {{"コード", 600}, {"名称", 1200}}, "名称");
    GridColumn name = grid.column(0);
    name.dropDown = &dd;
    grid.setColumns({name, grid.column(1), grid.column(2)});
    grid.setRow(0);
    grid.setCol(0);
    grid.edit(grid.currentIndex());
    auto* combo = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->model()->columnCount(), 2);
    // The pick's column steps can tell themselves apart from a typed edit's.
    QStringList picking;
    // Both signals have the same signature, so one loop connects the same recorder to each.
    for (auto signal : {&DataGrid::afterColUpdate, &DataGrid::dropDownPicked})
        QObject::connect(&grid, signal,
                         [&](int) { picking << (grid.isPicking() ? "picking" : "not"); });
    log.clear();
    combo->setCurrentIndex(1);
    // QComboBox sends activated just for a choice by the user, not for setCurrentIndex, so the
    // test sends it itself.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(log, QStringList({"beforeColUpdate 0", "afterColUpdate 0", "afterColEdit 0",
                                "dropDownPicked 0"}));
    // The flag is up during the column update of a pick and down again by the time dropDownPicked
    // fires.
    EXPECT_EQ(picking, QStringList({"picking", "not"}));
    EXPECT_EQ(grid.value(0, 0), QVariant("野菜"));
    picking.clear();
    combo->setEditText("自由入力");
    EXPECT_TRUE(grid.commitEdit());
    // A single entry: typed text runs the column update without the flag, and no dropDownPicked
    // follows.
    EXPECT_EQ(picking, QStringList({"not"}));
    EXPECT_EQ(column("名称").value(0), QVariant("自由入力"));
}

TEST_F(DataGridTest, editors_take_large_numbers_typed_names_and_keep_their_row) {
    // A filled number cell still takes an amount beyond the range of an int.
    grid.setRow(0);
    grid.setCol(1);
    grid.edit(grid.currentIndex());
    auto* line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    // An int ends at 2147483647, so this amount needs 64 bits on its way from the editor to the
    // table.
    line->setText("9999999999");
    // Leaving the cell by a click on another row: its handlers see the row that was edited.
    int rowSeen = -1;
    QObject::connect(&grid, &DataGrid::afterColUpdate, [&](int) { rowSeen = grid.row(); });
    grid.setRow(2);
    // The open editor is committed before the current row moves, so the handler reads row 0 and
    // not 2.
    EXPECT_EQ(rowSeen, 0);
    EXPECT_EQ(column("数量").value(0).toLongLong(), 9999999999LL);

    // Enter on a typed name that the list holds is a key, not a pick from the list.
    grid::GridDropDown dd(db(), "w区分", {{"名称", 1200}}, "名称");
    ASSERT_TRUE(db().exec(R"(CREATE TABLE "w区分" ("名称" TEXT))"));
    ASSERT_TRUE(db().exec(R"(INSERT INTO "w区分" VALUES ('野菜'))"));
    // The list was made before its table existed, so it has to be read again now.
    dd.refresh();
    GridColumn name = grid.column(0);
    name.dropDown = &dd;
    grid.setColumns({name, grid.column(1), grid.column(2)});
    grid.setRow(1);
    grid.setCol(0);
    grid.edit(grid.currentIndex());
    auto* combo = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->setText("野菜");
    log.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    // Lets events queued by the key run first, so a late pick would still show in the log.
    QCoreApplication::processEvents();
    EXPECT_FALSE(log.contains("dropDownPicked 0"));
    EXPECT_EQ(grid.value(1, 0), QVariant("野菜"));
}

TEST_F(DataGridTest, cell_editors_follow_the_grids_input_method_switch) {
    // Screens switch the input method on the grid as its current cell moves; typing goes to
    // the cell's editor, which must follow the switch.
    grid::GridDropDown dd(db(), "w区分", {{"名称", 1200}}, "名称");
    GridColumn name = grid.column(0);
    name.dropDown = &dd;
    grid.setColumns({name, grid.column(1), grid.column(2)});
    for (const bool open : {false, true}) {
        // Column 0 opens a combo box and column 1 a plain line edit; both kinds have to follow the
        // switch.
        for (const int col : {0, 1}) {
            SCOPED_TRACE(testing::Message() << (open ? "open" : "closed") << " column " << col);
            grid.setCol(col);
            grid.setAttribute(Qt::WA_InputMethodEnabled, open);  // as on the cell-change event
            grid.setInputMethodHints(open ? Qt::ImhNone : Qt::ImhPreferNumbers);
            grid.edit(grid.currentIndex());
            QWidget* typing = editor();
            ASSERT_NE(typing, nullptr);
            // Typing in an editable combo box goes to the line edit inside it, so that is the
            // widget to check.
            if (auto* combo = qobject_cast<QComboBox*>(typing)) typing = combo->lineEdit();
            EXPECT_EQ(typing->testAttribute(Qt::WA_InputMethodEnabled), open);
            EXPECT_EQ(typing->inputMethodHints(), grid.inputMethodHints());
            // Closes the editor so that the next round opens a new one under the other setting.
            grid.cancelEdit();
        }
    }
}

TEST_F(DataGridTest, double_click_reports_the_row_under_the_pointer) {
    // Starts at -2, since -1 is what the grid uses for no row and would not show whether the
    // signal came.
    int clicked = -2;
    QObject::connect(&grid, &DataGrid::doubleClicked, [&](int r) { clicked = r; });
    const QRect cell = grid.visualRect(grid.model()->index(2, 0));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicked, 2);
}

TEST_F(DataGridTest, walk_visits_every_row_and_ends_with_no_current_row) {
    QStringList seen;
    // The move past the last row sets atEnd and leaves row() at -1, so the loop reads each row
    // once before it stops.
    for (grid.moveFirst(); !grid.atEnd(); grid.moveNext()) seen << grid.currentValue(0).toString();
    EXPECT_EQ(seen, QStringList({"りんご", "みかん", "ぶどう"}));
    EXPECT_EQ(grid.row(), -1);
}

TEST_F(DataGridTest, focus_events_fire_when_focus_enters_or_leaves_the_grid) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    grid.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    int in = 0;
    int out = 0;
    QObject::connect(&grid, &DataGrid::focusIn, [&] { ++in; });
    QObject::connect(&grid, &DataGrid::focusOut, [&] { ++out; });
    // The focus starts outside the grid, so that the next line is a real entry and counts once.
    other->setFocus();
    grid.setFocus();
    grid.setCol(0);
    type("x");  // the cell editor takes the focus: still inside
    EXPECT_NE(editor(), nullptr);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 0);
    other->setFocus();
    EXPECT_EQ(out, 1);
    // The grid is a member of the fixture, but a parent widget deletes its children. It has to
    // leave the window before the window goes out of scope.
    grid.setParent(nullptr);
}

TEST_F(DataGridTest, a_modal_dialog_while_a_cell_is_edited_ends_the_edit_and_keeps_the_grid) {
    // A modal dialog takes the focus, which closes the open editor while the dialog runs:
    // whichever step opens it, the grid must not use that editor afterwards.
    QWidget window;
    grid.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Sends the key to the window and lets Qt pass it to whichever widget has the focus, as a real
    // key press would go. The events handled afterwards include what the closing editor left
    // queued.
    auto enterAtWindow = [&] {
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    // A dialog from a handler of the edit that Enter commits.
    onBeforeCol = [](int, QVariant&, bool&) { test::waitInModalDialog(false); };
    grid.setFocus();
    grid.setCol(0);
    type("梨");
    enterAtWindow();
    // Although the dialog closed the editor in the middle of the commit, the value arrives and
    // Enter still moves on to column 1.
    EXPECT_EQ(grid.value(0, 0), QVariant("梨"));
    EXPECT_EQ(grid.col(), 1);
    // A dialog from a key handler while the editor is open.
    onBeforeCol = nullptr;
    QObject::connect(&grid, &DataGrid::keyDown, [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F2) test::waitInModalDialog(false);
    });
    type("7");
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.value(0, 1).toInt(), 7) << "what was typed is kept";
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &grid) << "the focus comes back to the grid";
    grid.setParent(nullptr);
}

TEST_F(DataGridTest, a_grid_destroyed_with_the_focus_reports_nothing_from_its_destructor) {
    // Its handlers would reach a grid that is half gone.
    QWidget window;
    auto* other = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The first round leaves the focus on the grid itself, the second in an open cell editor,
    // which is destroyed along with it.
    for (bool inEditor : {false, true}) {
        SCOPED_TRACE(inEditor);
        auto* doomed = new DataGrid(&window);
        doomed->setColumns({GridColumn::bound("名称")});
        doomed->bindTable(db(), "w明細");
        doomed->show();
        int focusEvents = 0;
        QObject::connect(doomed, &DataGrid::focusIn, [&] { ++focusEvents; });
        QObject::connect(doomed, &DataGrid::focusOut, [&] { ++focusEvents; });
        doomed->setFocus();
        other->setFocus();
        // One event for coming in and one for going out. Without this check, a grid that reports
        // nothing at all would pass the end of the test.
        EXPECT_EQ(focusEvents, 2) << "while alive it reports";
        doomed->setFocus();
        if (inEditor) doomed->edit(doomed->currentIndex());
        // The grid must hold the focus at this point, or deleting it would have no focus change to
        // report.
        ASSERT_TRUE(doomed->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == doomed);
        focusEvents = 0;
        delete doomed;
        EXPECT_EQ(focusEvents, 0);
    }
}

TEST_F(DataGridTest, array_binding_shows_rows_in_array_order) {
    DataGrid list;
    GridColumn mark = GridColumn::bound("mark");
    mark.checkBox = true;
    GridColumn price = GridColumn::bound("price");
    price.format = "#,###";
    list.setColumns({mark, GridColumn::bound("name"), price});
    // The names fix the position of each value in a row, and the grid's columns find their values
    // by these names. The returned source is filled afterwards.
    grid::ArraySource& rows = list.bindArray({"mark", "name", "price"});
    EXPECT_EQ(list.row(), -1);
    rows.setRows({{false, "b", 1500}, {false, "a", QVariant()}});
    // The new rows show after a refresh, which also moves the current row from -1 to 0.
    list.refresh();
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.row(), 0);
    EXPECT_EQ(list.text(0, 2), "1,500");
    EXPECT_EQ(list.value(1, 1), QVariant("a"));
    list.setRow(1);
    list.setCurrentValue(0, true);
    EXPECT_TRUE(list.commitEdit());
    // The tick is written back into the array at row 1, position 0, the place of "mark".
    EXPECT_TRUE(rows.rows()[1][0].toBool());
}

}  // namespace

TEST_F(DataGridTest, text_committed_by_the_input_method_opens_the_cell_and_is_kept) {
    // The first word of an input method reaches the grid itself, before any editor is open;
    // the words after it reach the editor it opened.
    test::bringForward(&grid);
    grid.setFocus();
    grid.setCol(0);
    for (const char* word : {"中村", "商店"}) {
        // A committed word comes as one event without key presses, so it does not take the path
        // that type() tests.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(word));
        // The focus is asked for each time: the first word finds the grid, the second the editor
        // which the first one opened.
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
    }
    enter();
    // Both words must be there: the second is added behind the first and does not replace it.
    EXPECT_EQ(grid.value(0, 0).toString(), QString("中村商店"));
}
