/*
 * Builds the B810 profile, in which one set of margins and header fields serves three invoices and
 * the offsets TM1 to TM3 place them separately. The panel gives each offset its own number box,
 * and the guide shows each one beside the edge it is measured from: the top of the sheet or one of
 * two cut lines made by cutLine.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// A cut line across the picture with its caption above the right half.
QList<GuideItem> cutLine(int y, const QString& caption) {
    GuideItem line{GuideItem::Kind::CutLine, QRect(0, y, 5280, 1), {}, 9};
    GuideItem label = guideLabel(3780, y - 120, caption, 9);
    // setSize keeps the top left corner, so only the right and bottom edges move.
    label.box.setSize({1095, 255});
    label.back = 0x00FFFFFF;
    return {line, label};
}

}  // namespace

// The total-invoice sheet: three invoices one below another, each moved by its own part
// offset; no title and no quantity switch.
PrintFormProfile SetPrnB810() {
    PrintFormProfile p = invoiceForm(s(u"B810"), s(u"合計請求書 B-810"), 11190, 7725);
    p.centerOnOwner = true;
    p.pictureWidth = 5295;
    placeWindow(p, {5580, 180, 5415, 3165}, {5640, 3480, 1365, 285}, {5580, 3780, 4455, 3735},
                buttonColumn(10260, 720, {3780, 4575, 5355, 6150}));
    p.fields = {marginField(s(u"TM")), marginField(s(u"LM"))};
    // Besides the range the other invoice forms use, this one offers 16 and 18.
    p.fields += headerFields(nameSizes(28), sizeRange(8, 14) + QList<int>{16, 18}, KeyFilter::None);
    p.fields << offsetField(s(u"TM1")) << offsetField(s(u"TM2")) << offsetField(s(u"TM3"))
             << printSwitchField(s(u"自社情報印刷"));

    addMargins(p, 240, 2115);
    // Each number box starts where its label ends: 2820 + 480 is 3300, and 4020 + 480 is 4500. TM3
    // stands to the right of TM1, with TM2 below, while the tab order still runs 1, 2, 3.
    addOffset(p, 2820, 240, 480, 3300, s(u"ＴM1"), s(u"numTM1"));
    addOffset(p, 4020, 240, 480, 4500, s(u"ＴM3"), s(u"numTM3"));
    addOffset(p, 2820, 600, 480, 3300, s(u"ＴM2"), s(u"numTM2"));
    addHeaderRows(p, 0);
    addSwitch(p, 3360, 2835, 4980, s(u"自社情報印刷"), s(u"Chk自社情報印刷"));
    p.tabOrder = QStringList{s(u"numLM"), s(u"numTM"), s(u"numTM1"), s(u"numTM2"), s(u"numTM3")} +
                 headerSizes() + headerFaces() +
                 QStringList{s(u"Chk自社情報印刷"), s(u"Picture1"), s(u"txtヘルプ"),
                             s(u"chk自社名太字"), s(u"chk顧客名太字")} +
                 buttonNames();

    p.guide = headerFrames({3480, 360, 1395, 255}, {3300, 660, 1695, 315}, {660, 420, 1815, 315},
                           {660, 780, 1815, 255});
    p.guide << guideMark(4680, 0, s(u"TM")) << guideMark(2760, 360, s(u"TM1"))
            << guideLine(2940, 0, 2940, 240);
    p.guide += cutLine(2400, s(u"切取線　1"));
    p.guide << guideMark(2820, 2760, s(u"TM2")) << guideLine(3000, 2400, 3000, 2640);
    p.guide += cutLine(4860, s(u"切取線　2"));
    p.guide << guideMark(2820, 5220, s(u"TM3")) << guideLine(3000, 4860, 3000, 5100)
            << guideMark(120, 1440, s(u"LM")) << guideLine(0, 1380, 440, 1380);
    return p;
}

}  // namespace rivo::printsettings::invoices
