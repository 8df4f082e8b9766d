/*
 * Builds the settings-dialog profile for a slip printed on plain paper: fields, then panel rows,
 * then the guide picture. Compared with a preprinted slip it gains a line colour and has a single
 * print switch. The guide places just a title label and the header frames, with no copy guide or
 * cut line.
 */
#include "printsettings/slips/guideparts.h"
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// The delivery note on blank A4: one title (its shift kept but never shown) and the colour of
// the ruled lines the layout draws.
PrintFormProfile SetPrnDA4() {
    PrintFormProfile p;
    p.name = QStringLiteral("SetPrnDA4");
    p.caption = QStringLiteral("売上伝票　A4白紙");
    p.code = p.helpKey = QStringLiteral("DA4");
    p.confirmText = p.completeText = QStringLiteral("A4白紙 伝票設定");
    p.sheetModel = QStringLiteral("da4");
    p.width = 11175;
    p.height = 7875;
    p.panelHeight = 10 * 375 + 240;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上伝票")),
                marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    p.fields += headerBlocks(nameSizes(20), nameSizes(20), sizeRange(8, 14), KeyFilter::Characters,
                             KeyFilter::CharactersAndDelete);
    // The shift stays in the field list but is hidden; the title row below is added with false, so
    // it gets no numT1 box either.
    PrintFormField shift = offsetField(QStringLiteral("T1"));
    shift.visible = false;
    p.fields << shift << printSwitchField(QStringLiteral("自社情報印刷")) << lineColorField();

    addTitleRow(p, 0, 1, QStringLiteral("タイトル"), false);
    addOffsetRow(p, 1, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"));
    addOffsetRow(p, 2, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"));
    addLabel(p, 3, 120, 1800, QStringLiteral("白紙用紙の罫線の色"));
    addControl(p, 3, 1980, 690, QStringLiteral("Pic罫線色"));
    // Row 3 holds the colour picker, so the heads and four blocks fill rows 4 to 8 and the last
    // switch row is 9.
    addFontRows(p, 4, headerRows());
    addSwitchRow(p, 9, {{QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});

    addTitleLabel(p, 0.72, 0.05, QStringLiteral("タイトル"));
    addHeaderFrames(p, 0, 1);
    addSheetMarks(p, 0.02, 0.34, true);
    return p;
}

}  // namespace rivo::printsettings::slips
