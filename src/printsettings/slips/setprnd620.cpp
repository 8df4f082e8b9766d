/*
 * Builds a settings-dialog profile for a sheet divided unequally between two slip copies and a
 * receipt. Fields are listed first, then laid out as panel rows, and last the guide picture is
 * drawn from height fractions. The receipt adds its own font blocks to the shared header ones, so
 * both the field list and the font table grow together. Controls refer to fields by name, which is
 * why the two halves have to be edited in step.
 */
#include "printsettings/slips/guideparts.h"
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// Two copies and a receipt stub: the stub's fonts, its number switch and number kind too.
PrintFormProfile SetPrnD620() {
    PrintFormProfile p;
    p.name = QStringLiteral("SetPrnD620");
    p.caption = QStringLiteral("売上伝票 D-620");
    p.code = p.helpKey = QStringLiteral("D620");
    p.confirmText = p.completeText = QStringLiteral("D620 伝票設定");
    p.sheetModel = QStringLiteral("d620");
    p.width = 11535;
    p.height = 8310;
    p.rowPitch = 330;
    // Sixteen rows, 0 to 15, at the pitch of 330 plus 240 spare: 5520.
    p.panelHeight = 16 * 330 + 240;
    p.buttonBlock = true;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上伝票(控)")),
                titleField(QStringLiteral("タイトル2"), QStringLiteral("売上伝票")),
                marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    p.fields += headerBlocks(nameSizes(20), nameSizes(20), sizeRange(8, 14), KeyFilter::Characters,
                             KeyFilter::CharactersAndDelete);
    for (const char16_t* f : {u"T1", u"T2", u"TM1", u"TM2", u"TM3"})
        p.fields << offsetField(QString::fromUtf16(f));
    p.fields << printSwitchField(QStringLiteral("自社情報印刷"));
    p.fields += receiptBlocks(KeyFilter::Characters, KeyFilter::CharactersAndDelete);
    for (const char16_t* f : {u"単価印刷1", u"単価印刷2", u"金額印刷1", u"金額印刷2",
                              u"電話番号印刷", u"領収書番号印刷"})
        p.fields << printSwitchField(QString::fromUtf16(f));
    p.fields << receiptKindField();

    addTitleRow(p, 0, 1, QStringLiteral("タイトル１"), true);
    addTitleRow(p, 1, 2, QStringLiteral("タイトル２"), true);
    addOffsetRow(p, 2, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"),
                 {QStringLiteral("TM1"), QStringLiteral("TM3")});
    addOffsetRow(p, 3, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"),
                 {QStringLiteral("TM2")});
    // The receipt blocks follow the four shared ones and have no bold box. With the column heads
    // that makes nine rows, 4 to 12, so the first switch row is 13. The stem serves as both
    // caption and field name and must match the names receiptBlocks gives its fields.
    auto rows = headerRows();
    for (const char16_t* stem :
         {u"領収書自社名", u"領収書自社情報", u"領収書顧客名", u"領収書金額"})
        rows.append({QString::fromUtf16(stem), QString::fromUtf16(stem), false});
    addFontRows(p, 4, rows);
    addSwitchRow(p, 13,
                 {{QStringLiteral("単価印刷 1"), QStringLiteral("Chk単価印刷1")},
                  {QStringLiteral("単価印刷 2"), QStringLiteral("Chk単価印刷2")},
                  {QStringLiteral("顧客電話番号印刷"), QStringLiteral("Chk電話番号印刷")}});
    addSwitchRow(p, 14,
                 {{QStringLiteral("金額印刷 1"), QStringLiteral("Chk金額印刷1")},
                  {QStringLiteral("金額印刷 2"), QStringLiteral("Chk金額印刷2")},
                  {QStringLiteral("領収証番号印刷"), QStringLiteral("Chk領収書番号印刷")}});
    // Label and combo take the left of row 15, from 120 to 3180; the empty cells in the switch row
    // below keep its one check box in the third column, clear of them.
    addLabel(p, 15, 120, 1500, QStringLiteral("領収証番号区分"));
    addControl(p, 15, 1680, 1500, QStringLiteral("cmb領収書番号区分"));
    addSwitchRow(p, 15,
                 {{}, {}, {QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});

    // The two copies share the upper 58 hundredths of the sheet, the stub the rest; both cut
    // lines are captioned alike.
    const double copy = 0.29, stub = 2 * copy;
    addCopyGuide(p, 0, copy, QStringLiteral("タイトル1"), QStringLiteral("T1"),
                 QStringLiteral("TM1"));
    addCopyGuide(p, copy, copy, QStringLiteral("タイトル2"), QStringLiteral("T2"),
                 QStringLiteral("TM2"));
    // The stub starts at 0.58 and is 0.42 high. It has no title or title shift, so only its offset
    // TM3 is named.
    addCopyGuide(p, stub, 1 - stub, {}, {}, QStringLiteral("TM3"));
    addCutLine(p, copy, QStringLiteral("切取線　1"));
    addCutLine(p, stub, QStringLiteral("切取線　1"));
    addHeaderFrames(p, 0, copy);
    // The stub's company block spans its 0.68 to 0.96, from 0.36 across.
    addFramePair(p, 0.38, 0.94, stub + (1 - stub) * 0.70, 1 - stub, QStringLiteral("領収書自社名"),
                 QStringLiteral("領収書自社情報"));
    // The second value is relative to a copy's height: 0.29 * 0.34 is about 0.099 of the sheet.
    addSheetMarks(p, 0.84, copy * 0.34);
    return p;
}

}  // namespace rivo::printsettings::slips
