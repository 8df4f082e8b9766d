/*
 * Builds the B610 profile in one pass: a base from invoiceForm, then the window places, the
 * fields, the panel items, the tab order and the guide marks for the sample picture. Fields and
 * panel items are separate lists, and the tab order repeats control names as plain strings, so
 * renaming a control means changing it in each place.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

// The plain pre-printed invoice: margins, the four header blocks and the unseen quantity
// switch.
PrintFormProfile SetPrnB610() {
    PrintFormProfile p =
        invoiceForm(QStringLiteral("B610"), QStringLiteral("請求書 B-610"), 11250, 7755);
    placeWindow(p, {5580, 180, 5475, 3285}, {5640, 3600, 1365, 285}, {5580, 3900, 4455, 3615},
                buttonColumn(10320, 720, {3900, 4695, 5475, 6270}));
    p.fields = {marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    // The assignment above replaces the list, so everything after it has to append.
    p.fields += headerFields(nameSizes(28), sizeRange(8, 14), KeyFilter::None);
    p.fields << printSwitchField(QStringLiteral("自社情報印刷")) << hiddenQuantityTotal();

    addMargins(p, 180, 2115);
    // A drop of 0 keeps the rows at their base places; the forms with a title above them pass 360,
    // 420 or 840 here.
    addHeaderRows(p, 0);
    addControl(p, 1620, 2895, 240, 240, QStringLiteral("Chk数量計印刷"));
    addSwitch(p, 3420, 2895, 5040, QStringLiteral("自社情報印刷"),
              QStringLiteral("Chk自社情報印刷"));
    p.tabOrder = QStringList{QStringLiteral("numLM"), QStringLiteral("numTM")} + headerSizes() +
                 headerFaces() +
                 QStringList{QStringLiteral("txtヘルプ"), QStringLiteral("Picture1"),
                             QStringLiteral("chk顧客名太字"), QStringLiteral("chk自社名太字"),
                             QStringLiteral("Chk自社情報印刷")} +
                 buttonNames();

    p.guide = headerFrames({3300, 240, 1635, 315}, {3300, 600, 1695, 675}, {480, 480, 1815, 435},
                           {480, 960, 1755, 375});
    p.guide << guideMark(2700, 60, QStringLiteral("TM"))
            << guideMark(60, 2640, QStringLiteral("LM")) << guideLine(0, 2520, 480, 2520);
    return p;
}

}  // namespace rivo::printsettings::invoices
