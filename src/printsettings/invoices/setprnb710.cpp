/*
 * Builds the B710 profile, which has two titles, each with its own shift, above one set of header
 * blocks and a receipt block. The second title row pushes the margins and header rows down by its
 * own height, and the window and picture take measures of their own instead of the base form's.
 * Controls are tied to fields and tab order by name, and one shift control here departs from the
 * usual num prefix.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

// The calendar slip: two copies under their own titles and shifts, and a receipt block with
// its number and date switches. No quantity switch: the form has no quantity total.
PrintFormProfile SetPrnB710() {
    PrintFormProfile p = invoiceForm(s(u"B710"), s(u"請求書 B-710"), 11535, 7950);
    p.centerOnOwner = true;
    p.pictureAt = {240, 660};
    p.pictureWidth = 5055;
    p.pictureHeight = 7095;
    placeWindow(p, {5580, 120, 5775, 5550}, {5640, 5700, 1365, 285}, {5580, 6000, 4215, 1755},
                buttonBlock(6000));
    PrintFormField shift2 = offsetField(s(u"T2"));
    // The control for T2 is called imNumber1, not numT2, so the field names it outright; addTitle
    // and the tab order below use the same string.
    shift2.control = s(u"imNumber1");
    p.fields = {titleField(s(u"タイトル1"), s(u"納品書")),
                titleField(s(u"タイトル2"), s(u"請求書")),
                offsetField(s(u"T1")),
                shift2,
                marginField(s(u"LM")),
                marginField(s(u"TM"))};
    p.fields += headerFields(nameSizes(20), sizeRange(8, 14), KeyFilter::None);
    p.fields += receiptGroup();
    p.fields << printSwitchField(s(u"領収証日付印刷")) << printSwitchField(s(u"自社情報印刷"));

    addTitle(p, 120, s(u"タイトル１"), s(u"タイトル1"), 4320, s(u"Ｔ1"), s(u"numT1"));
    addTitle(p, 480, s(u"タイトル２"), s(u"タイトル2"), 4320, s(u"Ｔ2"), s(u"imNumber1"));
    // The second title stands 360 below the first (120 and 480), so the rows after it move by the
    // same 360: margins at 900 where the one-title B650 has 540, header rows at 360 where it has
    // 0.
    addMarginPair(p, 900);
    addReceiptFormRows(p, 360, s(u"領収証"));
    // Control names mix 領収書 for the number switch with 領収証 for the date switch; the tab order must
    // copy each as it is written here.
    addSwitch(p, 3900, 4500, 5460, s(u"領収証番号印刷"), s(u"Chk領収書番号印刷"));
    addSwitch(p, 180, 4830, 2280, s(u"領収証日付印刷"), s(u"Chk領収証日付印刷"));
    addSwitch(p, 3900, 4830, 5460, s(u"自社情報印刷"), s(u"Chk自社情報印刷"));
    addReceiptKind(p, 5130);
    p.tabOrder =
        QStringList{s(u"txtタイトル1"), s(u"numT1"), s(u"txtタイトル2"),
                    s(u"imNumber1"),    s(u"numLM"), s(u"numTM")} +
        headerSizes() + receiptSizes() + headerFaces() + receiptFaces() +
        QStringList{s(u"Chk領収書番号印刷"), s(u"Chk領収証日付印刷"), s(u"Chk自社情報印刷"),
                    s(u"txtヘルプ"),         s(u"Picture1"),          s(u"chk顧客名太字"),
                    s(u"chk自社名太字")} +
        buttonNames() + QStringList{s(u"cmb領収書番号区分")};

    p.pictureBack = 0x00CAE1FB;
    p.guide = receiptSheetFrames({3240, 180, 1695, 255}, {3240, 420, 1695, 375},
                                 {240, 300, 1815, 315}, {240, 660, 1815, 255},
                                 {{240, 5220, 1635, 255},
                                  {2160, 5640, 1575, 315},
                                  {1380, 6420, 2055, 255},
                                  {1380, 6720, 2055, 255}});
    p.guide << guideLabel(660, 60, s(u"タイトル"), 12) << guideMark(1800, 0, s(u"T1"))
            << titleLine(1440, 100) << guideMark(60, 3420, s(u"LM"))
            << guideLine(0, 3360, 450, 3360) << guideMark(2700, 60, s(u"TM"));
    return p;
}

}  // namespace rivo::printsettings::invoices
