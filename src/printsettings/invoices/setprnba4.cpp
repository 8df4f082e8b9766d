/*
 * Builds the B A4 profile for blank paper, starting from the same invoiceForm as the pre-printed
 * forms but replacing its help key and message texts. The title and a row for the rule colour
 * stand above the header blocks, which are therefore moved down by 840. The steps on `panel`
 * depend on their order, because one of them goes back over items added earlier.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

// The invoice on blank A4: a title (its shift carried unseen), the colour of the rules the
// layout draws itself, and faces that can only be picked. Its help row is "A4".
PrintFormProfile SetPrnBA4() {
    PrintFormProfile p = invoiceForm(s(u"BA4"), s(u"請求書　A4白紙"), 11235, 7845);
    p.helpKey = s(u"A4");
    p.confirmText = p.completeText = s(u"A4白紙 伝票設定");
    placeWindow(p, {5580, 180, 5475, 3945}, {5640, 4200, 1365, 285}, {5580, 4500, 4515, 3075},
                buttonColumn(10260, 795, {4260, 5055, 5880, 6720}));
    PrintFormField shift = offsetField(s(u"T1"));
    // The field stays in the list with its stored name and is only hidden; its number box is still
    // placed on the panel below.
    shift.visible = false;
    p.fields = {titleField(s(u"タイトル1"), s(u"請求書")), marginField(s(u"TM")),
                marginField(s(u"LM"))};
    p.fields += headerFields(nameSizes(20), sizeRange(8, 14), KeyFilter::Characters);
    p.fields << shift << printSwitchField(s(u"自社情報印刷")) << lineColorField();

    // The shift's label and control are left empty here, and the next line places numT1 alone,
    // without a caption.
    addTitle(p, 180, s(u"タイトル"), s(u"タイトル1"), 0, {}, {});
    addControl(p, 4380, 180, 600, 345, s(u"numT1"));
    addMargins(p, 660, 2295);
    addLabel(p, 180, 1515, 2280, s(u"白紙用紙の罫線の色"));
    addControl(p, 2520, 1470, 1335, 315, s(u"Pic罫線色"));
    addHeaderRows(p, 840);
    // Has to follow addHeaderRows, which brings in the size and face headings; the items are found
    // by their text, so a changed heading would no longer be recoloured.
    for (PanelItem& item : p.panel)
        if (item.text == s(u"サイズ") || item.text == s(u"フォント")) item.color = 0x00400000;
    p.pictureBack = 0x00FFFFFF;
    addSwitch(p, 3420, 3615, 5040, s(u"自社情報印刷"), s(u"Chk自社情報印刷"));
    // Written out in full because the buttons come before the face lists here, whereas the other
    // invoice forms end with the group from buttonNames() or the receipt number kind.
    p.tabOrder = QStringList{s(u"txtタイトル1"), s(u"numLM"), s(u"numTM")} + headerSizes() +
                 QStringList{s(u"chk顧客名太字"),
                             s(u"chk自社名太字"),
                             s(u"Chk自社情報印刷"),
                             s(u"txtヘルプ"),
                             s(u"Picture1"),
                             s(u"cmd閉じる"),
                             s(u"cmd登録"),
                             s(u"cmd読込"),
                             s(u"cmdクリア"),
                             s(u"cmb自社情報フォント"),
                             s(u"cmb顧客名フォント"),
                             s(u"cmb自社名フォント"),
                             s(u"cmb顧客情報フォント"),
                             s(u"Pic罫線色")};

    p.guide = headerFrames({2940, 720, 1935, 255}, {2940, 960, 1935, 495}, {420, 580, 1995, 315},
                           {420, 900, 1995, 315});
    GuideItem title = guideLabel(3960, 300, s(u"タイトル"), 12);
    // Set on the local copy first, as the list copies the item when it is appended.
    title.back = 0x00FFFFFF;
    p.guide << title << guideMark(60, 0, s(u"TM")) << guideMark(60, 2520, s(u"LM"))
            << guideLine(0, 2400, 500, 2400);
    return p;
}

}  // namespace rivo::printsettings::invoices
