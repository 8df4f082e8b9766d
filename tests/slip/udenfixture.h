#pragma once

#include <QList>
#include <QStringList>

#include "lookup/common/lookups.h"
#include "slip/salesslip.h"
#include "support/activewindow.h"
#include "support/testcontext.h"

class QWidget;

namespace rivo::core {
class AppShell;
class MainMenu;
}  // namespace rivo::core

namespace rivo::slip {

class Uden;

// Stands in for the operator at the slip screen's lookups and pickers: each answers from its
// queue (nothing chosen when the queue is empty) and counts its calls. With `modal` set, each
// call first waits in a modal dialog, as the real ones do (test::waitInModalDialog).
class ScriptedLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override;
    lookup::PostalEntry pickPostalAddress(core::Context&) override;
    lookup::ProductChoice lookupProduct(core::Context&) override;
    QString pickRemark(core::Context&) override;

    QList<lookup::CustomerChoice> customers;
    QList<lookup::PostalEntry> addresses;
    QList<lookup::ProductChoice> products;
    QStringList remarks;
    int customerLookups = 0;
    int postalPicks = 0;
    int productLookups = 0;
    bool modal = false;

private:
    void waitInModal(bool take);
};

using test::bringForward;

// The settings the slip screen tests start from: Western dates, tax added per slip and
// rounded down, the D-610 slip paper, and a fixed now.
void UseSlipScreenSettings(test::TestContext& t);

// A named line of `quantity` at `price`, its amount filled in, as the grid holds it.
SlipLine pricedLine(const QString& product, qint64 quantity, qint64 price);

// Registers the slip screen with the shell, loads the main menu and presses its 売上伝票
// button, as the operator opens the screen. `screen` is nullptr when none opened.
struct MenuAndUden {
    core::MainMenu* menu;
    Uden* screen;
};
MenuAndUden openUdenFromMenu(core::AppShell& shell, lookup::Lookups& lookups);

}  // namespace rivo::slip
