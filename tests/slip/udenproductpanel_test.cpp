/*
 * Drives the product detail panel of the slip screen by clicking its buttons, and checks the
 * values in both directions: from a grid line into the boxes, and from the boxes into another grid
 * line. The fixture opens a fresh screen for each test. Test lines are written to the work table
 * by SQL, behind the grid's back, so the grid must be refreshed before the panel is opened on
 * them. The clear test instead adds to the code lists in the data file and compares the panel's
 * lists with a fresh read.
 */
#include "slip/ui/udenproductpanel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <optional>

#include "core/ui/appshell.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/slipcodelists.h"
#include "slip/ui/uden.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class UdenProductPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings go in before the screen is built, so that its constructor and first showing
        // already run under them.
        UseSlipScreenSettings(t);
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
    }
    grid::DataGrid* grid() { return screen->ui().Grid明細; }
    masters::ProductDetailPanel* panel() { return screen->ui().Cn商品詳細; }
    QVariant cell(int row, int col) { return grid()->value(row, col); }

    // The order of these members matters: the shell is built from the context and the input
    // method, and the screen, declared last, is destroyed before the shell and lookups it was
    // built from.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    std::unique_ptr<Uden> screen;
};

// A line shown in the panel and closed onto an empty line arrives there as it was: each field
// goes through the panel's own box, a blank price stays blank.
TEST_F(UdenProductPanelTest, a_line_goes_through_the_panel_unchanged) {
    struct Case {
        const char* name;
        const char* productClass;
        const char* unit;
        std::optional<qint64> price;
        bool exempt;
        const char* reading;
        bool quick;
    };
    // The second row has no class but sets both flags; the third has a name alone, so its blank
    // price must not turn into 0.
    const Case cases[] = {
        {"りんご", "果物", "個", 120, false, "りんご", false},
        {"切手", "", "枚", 84, true, "きって", true},
        {"手書きの品", "", "", std::nullopt, false, "", false},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Row numbers in the table start at 1 and grid rows at 0, hence i + 1 here and setRow(i)
        // below.
        ASSERT_TRUE(t->WorkDb.exec(
            u("UPDATE \"w売伝明細\" SET \"商品名\" = ?, \"商品区分\" = ?, \"単位\" = ?, "
              "\"単価\" = ?, \"非課税\" = ?, \"ふりがな\" = ?, \"クイック\" = ? "
              "WHERE \"行番号\" = ?"),
            {u(c.name), u(c.productClass), u(c.unit),
             c.price ? Money::fromYen(*c.price).toVariant() : QVariant(), c.exempt ? 1 : 0,
             u(c.reading), c.quick ? 1 : 0, i + 1}));
        grid()->refresh();
        grid()->setRow(i);
        screen->ui().cmd商品詳細->click();
        EXPECT_EQ(panel()->txt品名->text(), u(c.name));
        EXPECT_EQ(panel()->cmb商品区分->text(), u(c.productClass));
        EXPECT_EQ(panel()->cmb単位->text(), u(c.unit));
        EXPECT_EQ(panel()->num単価->value(),
                  c.price ? std::optional<Money>(Money::fromYen(*c.price)) : std::nullopt);
        EXPECT_EQ(panel()->chk非課税->isChecked(), c.exempt);
        EXPECT_EQ(panel()->txtふりがな->text(), u(c.reading));
        EXPECT_EQ(panel()->Chkクイック->isChecked(), c.quick);

        // Closing the panel writes to the row that is current at that moment, not to the one it
        // was opened on. Rows 50 to 52 lie well away from the source rows 0 to 2, so a match
        // cannot come from the source line.
        const int target = 50 + i;
        grid()->setRow(target);
        panel()->cmd詳細閉じる->click();
        // Anything the click left in the event queue runs before the panel and the cells are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_EQ(cell(target, 1).toString(), u(c.name));
        EXPECT_EQ(cell(target, 2).toString(), u(c.productClass));
        EXPECT_EQ(cell(target, 3).toString(), u(c.unit));
        EXPECT_EQ(Money::fromVariant(cell(target, 5)),
                  c.price ? std::optional<Money>(Money::fromYen(*c.price)) : std::nullopt);
        EXPECT_EQ(cell(target, 7).toBool(), c.exempt);
        EXPECT_EQ(cell(target, 8).toString(), u(c.reading));
        EXPECT_EQ(cell(target, 9).toBool(), c.quick);
    }
}

TEST_F(UdenProductPanelTest, clearing_empties_the_boxes_and_refills_the_lists_from_the_code_lists) {
    // The new codes go in after SetUp has built the screen, so lists filled only at construction
    // would lack them.
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") "
                         "VALUES ('単位', '98', '箱'), ('商品区分', '98', '菓子')")));
    screen->ui().cmd商品詳細->click();
    panel()->txt品名->setText(u("せんべい"));
    panel()->num単価->setValue(Money::fromYen(300));
    panel()->chk非課税->setChecked(true);
    panel()->cmd詳細クリア->click();

    EXPECT_TRUE(panel()->txt品名->text().isEmpty());
    EXPECT_FALSE(panel()->num単価->value().has_value());
    EXPECT_FALSE(panel()->chk非課税->isChecked());
    EXPECT_TRUE(panel()->isVisible());
    // The lists hold the code lists as they stand now, the values added since included.
    const QStringList units = ReadSlipCodeList(t.ctx(), SlipCodeList::Unit);
    const QStringList classes = ReadSlipCodeList(t.ctx(), SlipCodeList::ProductClass);
    ASSERT_TRUE(units.contains(u("箱")) && classes.contains(u("菓子")));
    // Equal counts show that the list was replaced: appending the codes to the old entries would
    // also contain 箱 but give a larger count.
    EXPECT_EQ(panel()->cmb単位->count(), units.size());
    EXPECT_GE(panel()->cmb単位->findText(u("箱")), 0);
    EXPECT_EQ(panel()->cmb商品区分->count(), classes.size());
    EXPECT_GE(panel()->cmb商品区分->findText(u("菓子")), 0);
}

}  // namespace
}  // namespace rivo::slip
