/*
 * Types text holding half a surrogate pair into both kinds of cell editor and follows it from the
 * editor through the commit to the grid's value. Each column takes the same steps: make the cell
 * current, open it, insert, compare the editor's text, commit.
 */
#include "platform/grid/griddelegate.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "support/testcontext.h"

using namespace rivo;
using grid::GridColumn;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// A cell editor, plain or with a drop-down, takes a lone surrogate as U+FFFD: the cell and
// the work table get the text with the character after it intact.
TEST(GridDelegate, cell_editors_take_lone_surrogates_as_the_replacement_character) {
    test::TestContext tc;
    db::Database& db = tc->WorkDb;
    ASSERT_TRUE(db.exec(R"(CREATE TABLE "w明細" ("品名" TEXT, "単位" TEXT))"));
    ASSERT_TRUE(db.exec(R"(INSERT INTO "w明細" VALUES ('', ''))"));
    ASSERT_TRUE(db.exec(R"(CREATE TABLE "w単位" ("名称" TEXT))"));
    // Declared before the grid, which gets this address through its column, so the list is
    // destroyed after the grid.
    grid::GridDropDown units(db, "w単位", {{"名称", 1200}}, "名称");
    GridColumn unit = GridColumn::bound("単位", "単位");
    unit.dropDown = &units;
    grid::DataGrid grid;
    grid.setColumns({GridColumn::bound("品名", "品名"), unit});
    grid.bindTable(db, "w明細");
    grid.show();

    grid.setCol(0);
    grid.edit(grid.currentIndex());
    auto* line = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(line, nullptr);
    // A high half with no low half after it: it alone is replaced. The A is an escape too, as a
    // plain A after \xD842 would be read as one more hex digit.
    line->insert(q(u"\xD842\x0041梨"));
    EXPECT_EQ(line->text(), q(u"\xFFFD\x0041梨"));
    ASSERT_TRUE(grid.commitEdit());

    grid.setCol(1);
    grid.edit(grid.currentIndex());
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(combo, nullptr);
    // The other case, a low half with nothing before it to pair with, at the end of the text.
    combo->lineEdit()->insert(q(u"箱\xDC0B"));
    EXPECT_EQ(combo->currentText(), q(u"箱\xFFFD"));
    ASSERT_TRUE(grid.commitEdit());

    EXPECT_EQ(grid.value(0, 0), QVariant(q(u"\xFFFD\x0041梨")));
    EXPECT_EQ(grid.value(0, 1), QVariant(q(u"箱\xFFFD")));
}
