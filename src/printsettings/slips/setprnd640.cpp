/*
 * Builds the settings-dialog profile for a sheet holding a single slip: measures and fields first,
 * then the panel rows, then the guide picture. Since there is just one copy, the guide fractions
 * run over the full height, from 0 to 1, with no cut lines. Captions drop the copy number, while
 * the field and control names keep their 1.
 */
#include "printsettings/slips/guideparts.h"
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// One slip a sheet: one title with its shift, the margins and the one copy's switches.
PrintFormProfile SetPrnD640() {
    PrintFormProfile p;
    p.name = QStringLiteral("SetPrnD640");
    p.caption = QStringLiteral("売上伝票 D-640");
    p.code = p.helpKey = QStringLiteral("D640");
    p.confirmText = p.completeText = QStringLiteral("D640 伝票設定");
    p.sheetModel = QStringLiteral("d640");
    p.width = 11175;
    p.height = 7875;
    // Ten rows, 0 to 9, counted at 375 each plus 240 spare: 3990. The row pitch itself is left at
    // the profile's default.
    p.panelHeight = 10 * 375 + 240;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上伝票")),
                marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    p.fields += headerBlocks(nameSizes(20), nameSizes(20), sizeRange(8, 14), KeyFilter::None,
                             KeyFilter::CharactersAndDelete);
    p.fields << offsetField(QStringLiteral("T1"));
    for (const char16_t* f : {u"自社情報印刷", u"単価印刷1", u"金額印刷1", u"電話番号印刷"})
        p.fields << printSwitchField(QString::fromUtf16(f));

    addTitleRow(p, 0, 1, QStringLiteral("タイトル"), true);
    addOffsetRow(p, 1, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"));
    addOffsetRow(p, 2, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"));
    // Column heads and four blocks fill rows 3 to 7, so the switches begin at 8.
    addFontRows(p, 3, headerRows());
    addSwitchRow(p, 8,
                 {{QStringLiteral("単価印刷"), QStringLiteral("Chk単価印刷1")},
                  {QStringLiteral("金額印刷"), QStringLiteral("Chk金額印刷1")},
                  {QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});
    addSwitchRow(p, 9, {{QStringLiteral("顧客電話番号印刷"), QStringLiteral("Chk電話番号印刷")}});

    // The empty last argument leaves out a per-copy offset, as this form has no TM1 field.
    addCopyGuide(p, 0, 1, QStringLiteral("タイトル"), QStringLiteral("T1"), {});
    addHeaderFrames(p, 0, 1, QStringLiteral("サイズ"));
    addSheetMarks(p, 0.84, 0.34);
    return p;
}

}  // namespace rivo::printsettings::slips
