/*
 * Builds one settings-dialog profile in a fixed sequence: identity and window measures, then the
 * fields, then the panel rows that edit them, then the guide picture of the sheet. The helpers
 * append to the same profile, so a field and its control meet only through matching names such as
 * T1 and numT1. Panel rows are placed by explicit index, and guide positions are fractions of the
 * sheet.
 */
#include "printsettings/slips/guideparts.h"
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// Three parts, each a whole slip; its sizes may be typed, so they take digits only.
PrintFormProfile SetPrnD610() {
    PrintFormProfile p;
    p.name = QStringLiteral("SetPrnD610");
    p.caption = QStringLiteral("売上伝票 D-610");
    p.code = p.helpKey = QStringLiteral("D610");
    p.confirmText = p.completeText = QStringLiteral("D610 伝票設定");
    p.sheetModel = QStringLiteral("d610");
    p.width = 11145;
    p.height = 8130;
    p.pictureWidth = 5295;
    p.rowPitch = 360;
    // Thirteen rows, 0 to 12, at the pitch set above plus 240 spare: 4920. A new row means
    // changing this count and the indexes of the rows below it.
    p.panelHeight = 13 * 360 + 240;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上伝票(控)")),
                titleField(QStringLiteral("タイトル2"), QStringLiteral("売上伝票")),
                titleField(QStringLiteral("タイトル3"), QStringLiteral("請求書")),
                marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    // Name sizes run 9 to 18, then 20 to 28 in twos; information sizes are 7 to 14 plus 16 and 18.
    p.fields += headerBlocks(nameSizes(28), nameSizes(28), sizeRange(7, 14) + QList<int>{16, 18},
                             KeyFilter::Characters, KeyFilter::None);
    for (const char16_t* f : {u"T1", u"T2", u"T3", u"TM1", u"TM2", u"TM3"})
        p.fields << offsetField(QString::fromUtf16(f));
    for (const char16_t* f : {u"自社情報印刷", u"単価印刷1", u"単価印刷2", u"単価印刷3",
                              u"金額印刷1", u"金額印刷2", u"金額印刷3", u"電話番号印刷"})
        p.fields << printSwitchField(QString::fromUtf16(f));

    addTitleRow(p, 0, 1, QStringLiteral("タイトル１"), true);
    addTitleRow(p, 1, 2, QStringLiteral("タイトル２"), true);
    addTitleRow(p, 2, 3, QStringLiteral("タイトル３"), true);
    addOffsetRow(p, 3, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"),
                 {QStringLiteral("TM1"), QStringLiteral("TM3")});
    addOffsetRow(p, 4, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"),
                 {QStringLiteral("TM2")});
    // Takes five rows, 5 to 9: the column heads and four header blocks. The switches therefore
    // start at row 10.
    addFontRows(p, 5, headerRows());
    addSwitchRow(p, 10,
                 {{QStringLiteral("単価印刷 1"), QStringLiteral("Chk単価印刷1")},
                  {QStringLiteral("単価印刷 2"), QStringLiteral("Chk単価印刷2")},
                  {QStringLiteral("単価印刷 3"), QStringLiteral("Chk単価印刷3")}});
    addSwitchRow(p, 11,
                 {{QStringLiteral("金額印刷 1"), QStringLiteral("Chk金額印刷1")},
                  {QStringLiteral("金額印刷 2"), QStringLiteral("Chk金額印刷2")},
                  {QStringLiteral("金額印刷 3"), QStringLiteral("Chk金額印刷3")}});
    addSwitchRow(p, 12,
                 {{QStringLiteral("顧客電話番号印刷"), QStringLiteral("Chk電話番号印刷")},
                  {QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});

    // Copy n begins at (n - 1) / 3 of the height, so the third starts at about 0.667; its digit
    // also picks its title, shift and offset names.
    const double part = 1.0 / 3;
    for (int n = 1; n <= 3; ++n) {
        const QString digit = QString::number(n);
        addCopyGuide(p, (n - 1) * part, part, QStringLiteral("タイトル") + digit,
                     QStringLiteral("T") + digit, QStringLiteral("TM") + digit);
    }
    addCutLine(p, part, QStringLiteral("切取線　1"));
    addCutLine(p, 2 * part, QStringLiteral("切取線　2"));
    // Header frames are drawn on the first part only.
    addHeaderFrames(p, 0, part);
    addSheetMarks(p, 0.84, part * 0.34);
    return p;
}

}  // namespace rivo::printsettings::slips
