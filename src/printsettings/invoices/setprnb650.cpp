/*
 * Builds the B650 profile, where a receipt block joins the usual invoice header. The receipt part
 * recurs in each list: receiptGroup adds its fields, addReceiptFormRows and addReceiptKind its
 * panel rows, receiptSizes and receiptFaces its tab stops, and receiptSheetFrames its guide
 * frames. A change to the receipt block therefore has to be carried through all of them.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

// The invoice with a receipt stub: a title, the stub's four blocks, its number switch and
// number kind, and a quantity switch the operator does not see (ticked unless stored False).
PrintFormProfile SetPrnB650() {
    PrintFormProfile p = invoiceForm(s(u"B650"), s(u"請求書 B-650"), 11535, 7770);
    p.centerOnOwner = true;
    placeWindow(p, {5580, 180, 5775, 5010}, {5640, 5220, 1365, 285}, {5580, 5460, 4215, 2055},
                buttonBlock(5220));
    PrintFormField quantity = printSwitchField(s(u"数量計印刷"));
    // Changed before the field is appended, since the list stores a copy.
    quantity.visible = false;
    p.fields = {titleField(s(u"タイトル1"), s(u"請求書")), marginField(s(u"TM")),
                marginField(s(u"LM"))};
    p.fields += headerFields(nameSizes(20), sizeRange(8, 14), KeyFilter::None);
    p.fields << offsetField(s(u"T1")) << quantity << printSwitchField(s(u"自社情報印刷"));
    p.fields += receiptGroup();

    // The captions use full-width characters (１, Ｔ) while the field and control names use plain
    // ones (1, T1); only the latter serve as names.
    addTitle(p, 120, s(u"タイトル１"), s(u"タイトル1"), 4320, s(u"Ｔ1"), s(u"numT1"));
    addMarginPair(p, 540);
    addReceiptFormRows(p, 0, s(u"領収書"));
    addControl(p, 1500, 4275, 240, 240, s(u"Chk数量計印刷"));
    // The caption is spelt with 領収証 but the control with 領収書; the tab order below has to repeat
    // the control's spelling.
    addSwitch(p, 1800, 4275, 3600, s(u"領収証番号印刷"), s(u"Chk領収書番号印刷"));
    addSwitch(p, 3900, 4275, 5460, s(u"自社情報印刷"), s(u"Chk自社情報印刷"));
    addReceiptKind(p, 4560);
    p.tabOrder = QStringList{s(u"txtタイトル1"), s(u"numT1"), s(u"numLM"), s(u"numTM")} +
                 headerSizes() + receiptSizes() + headerFaces() + receiptFaces() +
                 QStringList{s(u"Chk領収書番号印刷"), s(u"Chk自社情報印刷"), s(u"txtヘルプ"),
                             s(u"Picture1"),          s(u"chk顧客名太字"),   s(u"chk自社名太字")} +
                 buttonNames() + QStringList{s(u"cmb領収書番号区分")};

    p.pictureBack = 0x00CAE1FB;
    // The first four boxes are the header frames of the invoice, the nested list holds the four
    // for the receipt stub lower down.
    p.guide = receiptSheetFrames({3360, 180, 1695, 315}, {3360, 540, 1695, 615},
                                 {240, 420, 1815, 315}, {240, 780, 1815, 255},
                                 {{480, 5340, 1635, 255},
                                  {2160, 5760, 1575, 315},
                                  {1380, 6540, 2055, 255},
                                  {1380, 6840, 2055, 315}});
    p.guide << guideLabel(720, 180, s(u"タイトル"), 12) << guideMark(1680, 0, s(u"T1"))
            << titleLine(1440, 220) << guideMark(60, 3420, s(u"LM"))
            << guideLine(0, 3360, 480, 3360) << guideMark(2700, 60, s(u"TM"));
    return p;
}

}  // namespace rivo::printsettings::invoices
