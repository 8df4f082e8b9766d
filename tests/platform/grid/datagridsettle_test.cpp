#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "support/activewindow.h"
#include "support/testcontext.h"

using namespace rivo;
using grid::DataGrid;
using grid::GridColumn;

namespace {

class DataGridSettleTest;

struct SettleCase {
    const char* name;
    void (*act)(DataGridSettleTest&);
    // Keys as the grid saw them, each settle with the stored quantities, then the last cell.
    const char* log;
};
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

// Three stored lines whose quantity takes whole numbers only, the cursor on the first line's
// quantity. As an entry screen does, every edit asks for the settle step; a refused quantity
// asks for it with the cursor brought back to the quantity.
class DataGridSettleTest : public ::testing::TestWithParam<SettleCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db().exec(R"(CREATE TABLE "w行" ("品名" TEXT, "数量" INTEGER, "単位" TEXT))"));
        for (auto [name, qty] : {std::pair{"りんご", 3}, {"みかん", 0}, {"ぶどう", 12}})
            ASSERT_TRUE(db().exec(R"(INSERT INTO "w行" VALUES (?, ?, '個'))",
                                  {QString::fromUtf8(name), qty}));
        grid.setColumns({GridColumn::bound("品名", "品名", 1500), GridColumn::bound("数量", "数量"),
                         GridColumn::bound("単位", "単位")});
        grid.bindTable(db(), "w行");
        QObject::connect(&grid, &DataGrid::beforeColUpdate,
                         [this](int c, const QVariant&, QVariant& v, bool& cancel) {
                             bool whole = false;
                             v.toString().toInt(&whole);
                             if (c != 1 || whole) return;
                             cancel = true;
                             grid.settleAfterInput(1);
                         });
        QObject::connect(&grid, &DataGrid::afterColUpdate, [this] { grid.settleAfterInput(); });
        QObject::connect(&grid, &DataGrid::keyDown, [this](int& key, Qt::KeyboardModifiers) {
            log << QKeySequence(key).toString() + '@' + cursor();
        });
        QObject::connect(&grid, &DataGrid::settled, [this] {
            QStringList stored;
            db::Query q = db().query(R"(SELECT "数量" FROM "w行" ORDER BY rowid)");
            while (q.next()) stored << q.value(0).toString();
            log << "settled@" + cursor() + '[' + stored.join(',') + ']';
        });
        test::bringForward(&grid);
        grid.setRow(0);
        grid.setCol(1);
        grid.setFocus();
    }

public:
    // Input goes where the keyboard's would: to the focused grid or its open cell editor.
    void type(const QString& text) {
        for (QChar ch : text) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void loop() { QCoreApplication::processEvents(); }
    void mark() { log << "|"; }
    QString cursor() const { return QStringLiteral("%1,%2").arg(grid.row()).arg(grid.col()); }

    db::Database& db() { return tc->WorkDb; }

    test::TestContext tc;
    DataGrid grid;
    QStringList log;
};

const SettleCase kCases[] = {
    {"the_row_is_written_after_the_edit_not_inside_it",
     [](DataGridSettleTest& t) {
         t.type("5");
         t.key(Qt::Key_Return);
         t.mark();
         t.loop();
     },
     "5@0,1 Return@0,1 | settled@0,2[5,0,12] →0,2"},
    {"a_key_typed_ahead_finds_the_row_settled",
     [](DataGridSettleTest& t) {
         t.type("5");
         t.key(Qt::Key_Return);
         t.key(Qt::Key_Down);
     },
     "5@0,1 Return@0,1 settled@0,2[5,0,12] Down@0,2 →1,2"},
    {"a_refused_value_brings_the_cursor_back",
     [](DataGridSettleTest& t) {
         t.type("x");
         t.key(Qt::Key_Return);
         t.loop();
     },
     "X@0,1 Return@0,1 settled@0,1[3,0,12] →0,1"},
    // The move commits the editor after the current row has changed: the refusal still
    // belongs to the row that was edited.
    {"a_refused_value_left_for_another_row_brings_the_cursor_back_to_its_row",
     [](DataGridSettleTest& t) {
         t.type("x");
         t.grid.setRow(2);
         t.loop();
     },
     "X@0,1 settled@0,1[3,0,12] →0,1"},
    {"requests_before_the_step_share_it_and_the_last_column_asked_for_wins",
     [](DataGridSettleTest& t) {
         t.grid.settleAfterInput(0);
         t.grid.settleAfterInput(2);
         t.grid.settleAfterInput();
         t.loop();
     },
     "settled@0,2[3,0,12] →0,2"},
    // The step's own commit finishes an open edit, whose handler asks again: that request is
    // a step of its own, not folded into the one running.
    {"a_request_made_while_settling_settles_once_more",
     [](DataGridSettleTest& t) {
         t.type("7");
         t.grid.settleAfterInput();
         t.loop();
         t.loop();
     },
     "7@0,1 settled@0,1[7,0,12] settled@0,1[7,0,12] →0,1"},
};

TEST_P(DataGridSettleTest, settles) {
    GetParam().act(*this);
    log << "→" + cursor();
    EXPECT_EQ(log.join(' ').toStdString(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataGridSettleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
