/*
 * Builds the profiles of three invoices that share a title, margins, header blocks and switches.
 * titledInvoice makes the common fields and panel from a few measures; each public function then
 * adds its own window places, tab order and guide. The small guide helpers return lists that are
 * joined into `guide`, so a change in one of them moves the marks of each form that calls it.
 */
#include "printsettings/invoices/invoiceparts.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

namespace {

// No length is passed, so fromUtf16 reads up to the terminating zero; the text must be a
// terminated literal.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The titled invoice as B620 has it; the font rows stand `shift` below the base form's and
// the company-information switch at `switchLabel`, `switchBox`.
PrintFormProfile titledInvoice(const QString& code, int width, int height, int shift,
                               int switchLabel, int switchBox) {
    // mid(1) drops the leading letter, which the caption writes itself with a dash: "B620" gives
    // "請求書 B-620".
    PrintFormProfile p = invoiceForm(code, s(u"請求書 B-") + code.mid(1), width, height);
    PrintFormField title = titleField(s(u"タイトル1"), s(u"請求書"));
    // Set before the list below is built, because the list takes a copy of `title`.
    title.clear = s(u"");
    p.fields = {marginField(s(u"TM")), marginField(s(u"LM")), marginField(s(u"T1")), title};
    p.fields += headerFields(nameSizes(28), sizeRange(8, 14), KeyFilter::None);
    p.fields << printSwitchField(s(u"自社情報印刷")) << hiddenQuantityTotal();

    addTitle(p, 180, s(u"タイトル"), s(u"タイトル1"), 3960, s(u"Ｔ1"), s(u"numT1"));
    // The title row stays at 180 and all below it moves with `shift`: 420 puts the margins at 660
    // and the switch row at 3315, 360 puts them at 600 and 3255.
    addMargins(p, 240 + shift, 2115);
    addHeaderRows(p, shift);
    addControl(p, 1620, 2895 + shift, 240, 240, s(u"Chk数量計印刷"));
    addSwitch(p, switchLabel, 2895 + shift, switchBox, s(u"自社情報印刷"), s(u"Chk自社情報印刷"));
    return p;
}

// The part of the tab order the three forms share; they differ only in the order of the switches,
// help box and picture that follow.
QStringList leadingTabs() {
    return QStringList{s(u"txtタイトル1"), s(u"numT1"), s(u"numLM"), s(u"numTM")} + headerSizes() +
           headerFaces();
}

QList<GuideItem> titleMarks(int titleLeft, int titleTop, int shiftLeft, int lineX, int lineBottom) {
    return {guideLabel(titleLeft, titleTop, s(u"タイトル"), 12), guideMark(shiftLeft, 0, s(u"T1")),
            titleLine(lineX, lineBottom), guideMark(2520, 60, s(u"TM"))};
}

// Callers keep the label 120 twips below its line: 2820 and 2700 on the full sheets, 1980 and 1860
// on the half sheet.
QList<GuideItem> leftMargin(int labelTop, int lineY) {
    return {guideMark(60, labelTop, s(u"LM")), guideLine(0, lineY, 480, lineY)};
}

QList<GuideItem> fullSheetFrames() {
    return headerFrames({3240, 300, 1635, 315}, {3240, 660, 1695, 675}, {360, 540, 1815, 375},
                        {360, 960, 1815, 315});
}

}  // namespace

PrintFormProfile SetPrnB620() {
    PrintFormProfile p = titledInvoice(s(u"B620"), 11190, 7770, 420, 3420, 5040);
    placeWindow(p, {5580, 180, 5415, 3705}, {5640, 4020, 1365, 225}, {5580, 4320, 4395, 3195},
                buttonColumn(10260, 720, {4320, 5115, 5895, 6690}));
    p.tabOrder = leadingTabs() +
                 QStringList{s(u"txtヘルプ"), s(u"Picture1"), s(u"Chk自社情報印刷"),
                             s(u"chk自社名太字"), s(u"chk顧客名太字")} +
                 buttonNames();
    p.guide = fullSheetFrames() + titleMarks(600, 240, 1500, 1320, 260) + leftMargin(2820, 2700);
    return p;
}

// The rows from the left margin down stand 60 twips higher and the switch further left.
PrintFormProfile SetPrnB630() {
    PrintFormProfile p = titledInvoice(s(u"B630"), 11175, 7755, 360, 3060, 4680);
    p.pictureAt = {120, 180};
    placeWindow(p, {5580, 180, 5415, 3645}, {5640, 3960, 1365, 285}, {5580, 4260, 4395, 3255},
                buttonColumn(10260, 720, {4200, 4995, 5775, 6570}));
    p.tabOrder = leadingTabs() +
                 QStringList{s(u"Chk自社情報印刷"), s(u"txtヘルプ"), s(u"Picture1"),
                             s(u"chk顧客名太字"), s(u"chk自社名太字")} +
                 buttonNames();
    p.guide = fullSheetFrames() + titleMarks(660, 180, 1500, 1380, 220) + leftMargin(2820, 2700);
    return p;
}

// The half-A4 sheet: a picture half as high, its frames captioned by the sizes they take.
PrintFormProfile SetPrnB640() {
    PrintFormProfile p = titledInvoice(s(u"B640"), 11205, 7665, 420, 3060, 4680);
    p.pictureHeight = 3675;
    placeWindow(p, {5580, 180, 5415, 3705}, {5640, 4020, 1365, 285}, {5580, 4320, 4275, 3075},
                buttonColumn(10260, 720, {4260, 5055, 5835, 6630}));
    p.tabOrder = leadingTabs() +
                 QStringList{s(u"Chk自社情報印刷"), s(u"txtヘルプ"), s(u"Picture1"),
                             s(u"chk自社名太字"), s(u"chk顧客名太字")} +
                 buttonNames();
    // The shared full-sheet frames do not fit the lower picture, so this form gives its own,
    // closer together, and sets the left-margin marks higher.
    p.guide = headerFrames({3240, 120, 1635, 315}, {3240, 480, 1695, 615}, {360, 480, 1815, 315},
                           {360, 840, 1815, 315}, s(u"サイズ")) +
              titleMarks(660, 240, 1560, 1380, 280) + leftMargin(1980, 1860);
    return p;
}

}  // namespace rivo::printsettings::invoices
