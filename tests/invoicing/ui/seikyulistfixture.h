#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "core/ui/screenwindow.h"
#include "invoicelistfixture.h"
#include "invoicing/ui/seikyulist.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/picturebutton.h"
#include "support/activewindow.h"
#include "support/recordinginputmethod.h"

namespace rivo::test {

// Stands in for the sales list; it only has to come up.
class StandInSalesList : public core::ScreenWindow {
public:
    explicit StandInSalesList(core::AppShell& shell)
        : core::ScreenWindow(shell, "UriageList", "UriageList", 3000, 2000) {}
};

// The invoice list opened from the main menu on the invoice list fixture, with A (group 東,
// 20,000) and B (3,000) due on closing day 20 and C without a balance.
class SeikyuListScreen : public ::testing::Test, public InvoiceListFixture {
protected:
    void SetUp() override {
        shell.printTarget = &target;
        shell.printContext = &context;
        customer("A", "東", 20);
        customer("B", {}, 20);
        customer("C");
        row({.billName = "A",
             .billGroup = "東",
             .at = on(2005, 11, 1),
             .slip = 1,
             .amount = yen(20000)});
        row({.billName = "B", .at = on(2005, 11, 2), .slip = 2, .amount = yen(3000)});
    }

    invoicing::SeikyuList& open() {
        shell.addScreen(QString::fromUtf16(invoicing::kSeikyuListName),
                        [](core::AppShell& s) { return new invoicing::SeikyuList(s); });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        EXPECT_TRUE(menu->load());
        widgets::PictureButton* button = menu->button("cmd請求一覧");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        auto* w = qobject_cast<invoicing::SeikyuList*>(shell.windows.find("SeikyuList"));
        EXPECT_NE(w, nullptr);
        bringForward(w);
        return *w;
    }
    // The names the grid shows, "*" after a ticked one's.
    QStringList shown(invoicing::SeikyuList& w) {
        QStringList ticked;
        for (const invoicing::BillTarget& b : invoicing::TickedTargets(t.ctx())) ticked << b.name;
        QStringList out;
        for (int r = 0; r < w.Grid請求一覧->rowCount(); ++r) {
            const QString name = w.Grid請求一覧->value(r, 1).toString();
            out << name + (ticked.contains(name) ? "*" : "");
        }
        return out;
    }

    RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    core::MainMenu* menu = nullptr;
};

}  // namespace rivo::test
