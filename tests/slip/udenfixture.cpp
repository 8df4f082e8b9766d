/*
 * Plays canned answers to the slip screen's lookups and sets up what its tests share. A test fills
 * the queues, the screen calls a lookup, and the answer is taken from the front of the matching
 * queue. The remaining functions prepare settings, build a finished line, or open the screen by
 * way of the main menu.
 */
#include "udenfixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/companysettings.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "platform/widgets/picturebutton.h"
#include "slip/ui/uden.h"
#include "support/modaldialog.h"

namespace rivo::slip {

namespace {
template <typename T>
T next(QList<T>& queue) {
    // An empty queue yields a default-built T, since takeFirst needs at least one element.
    return queue.isEmpty() ? T{} : queue.takeFirst();
}
}  // namespace

void ScriptedLookups::waitInModal(bool take) {
    if (modal) test::waitInModalDialog(take);
}

lookup::CustomerChoice ScriptedLookups::lookupCustomer(core::Context&) {
    ++customerLookups;
    // The queue is looked at before the dialog and shortened after it, so the dialog knows whether
    // an answer is coming.
    waitInModal(!customers.isEmpty());
    return next(customers);
}

lookup::PostalEntry ScriptedLookups::pickPostalAddress(core::Context&) {
    ++postalPicks;
    waitInModal(!addresses.isEmpty());
    return next(addresses);
}

lookup::ProductChoice ScriptedLookups::lookupProduct(core::Context&) {
    ++productLookups;
    waitInModal(!products.isEmpty());
    return next(products);
}

QString ScriptedLookups::pickRemark(core::Context&) {
    waitInModal(!remarks.isEmpty());
    return next(remarks);
}

SlipLine pricedLine(const QString& product, qint64 quantity, qint64 price) {
    SlipLine line;
    line.商品名 = product;
    line.数量 = Money::fromYen(quantity);
    line.単価 = Money::fromYen(price);
    // Multiplies whole yen without rounding: 3 at 120 gives 360.
    line.金額 = Money::fromYen(quantity * price);
    return line;
}

void UseSlipScreenSettings(test::TestContext& t) {
    core::CompanySettings& s = t->settings;
    s.EraDisplaySetting = QStringLiteral("西暦");
    s.TaxModeSetting = QStringLiteral("外税");
    s.TaxRoundingSetting = QStringLiteral("切り捨て");
    s.TaxTimingSetting = QStringLiteral("伝票");
    s.SlipPaperSetting = QStringLiteral("D-610");
    t.setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
}

MenuAndUden openUdenFromMenu(core::AppShell& shell, lookup::Lookups& lookups) {
    // The factory keeps a reference to `lookups`, so that object must still exist whenever the
    // shell builds the screen.
    shell.addScreen(QString::fromUtf16(kUdenName),
                    [&lookups](core::AppShell& s) { return new Uden(s, lookups); });
    auto* menu = new core::MainMenu(shell);
    shell.windows.add(QStringLiteral("MainMenu"), menu);
    EXPECT_TRUE(menu->load());
    widgets::PictureButton* open = menu->button(QStringLiteral("cmd売上伝票"));
    EXPECT_TRUE(open->isEnabled());
    open->click();
    // qobject_cast passes a null window through, which gives the nullptr screen.
    return {menu, qobject_cast<Uden*>(shell.windows.find(QStringLiteral("Uden")))};
}

}  // namespace rivo::slip
