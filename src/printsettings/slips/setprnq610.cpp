#include "printsettings/slips/guideparts.h"
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// The receipt: margins, the four receipt blocks and two switches. Its sizes may be typed, so
// they take digits only; clearing leaves the receipt-number switch as it is.
PrintFormProfile SetPrnQ610() {
    PrintFormProfile p;
    p.name = QStringLiteral("SetPrnQ610");
    p.caption = QStringLiteral("領収証　Q-610");
    p.code = p.helpKey = QStringLiteral("Q610");
    p.confirmText = QStringLiteral("Q-610 伝票設定");
    p.completeText = QStringLiteral("Q610 伝票設定");
    p.sheetModel = QStringLiteral("q610");
    p.width = 11175;
    p.height = 6600;
    p.pictureHeight = 6060;
    p.panelHeight = 7 * 375 + 240;
    PrintFormField number = printSwitchField(QStringLiteral("領収書番号印刷"));
    number.clear.reset();
    p.fields = {marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM")), number,
                printSwitchField(QStringLiteral("自社情報印刷"))};
    p.fields += receiptBlocks(KeyFilter::None, KeyFilter::None);

    addOffsetRow(p, 0, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"));
    addLabel(p, 0, 2790, 1800, QStringLiteral("トップマージン(TM)"));
    addControl(p, 0, 4620, 690, QStringLiteral("numTM"));
    addFontRows(p, 1,
                {{QStringLiteral("自社名"), QStringLiteral("領収書自社名"), false},
                 {QStringLiteral("自社情報"), QStringLiteral("領収書自社情報"), false},
                 {QStringLiteral("顧客名"), QStringLiteral("領収書顧客名"), false},
                 {QStringLiteral("金    額"), QStringLiteral("領収書金額"), false}});
    addSwitchRow(p, 6,
                 {{QStringLiteral("領収証番号印刷"), QStringLiteral("Chk領収書番号印刷")},
                  {QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});

    // On the top receipt of the sheet, right of its stub: the address block from 0.30 across
    // at 0.04 down, the amount at 0.11, the company block from 0.65 across at 0.25.
    const double receipt = 1.0 / 3;
    addFrame(p, 0.30, 0.62, 0.05, receipt, QStringLiteral("顧客名"));
    addFrame(p, 0.36, 0.66, 0.13, receipt, QStringLiteral("金額"));
    addFramePair(p, 0.66, 0.96, 0.257, receipt, QStringLiteral("自社名"),
                 QStringLiteral("自社情報"));
    addSheetMarks(p, 0.84, 0.095);
    return p;
}

}  // namespace rivo::printsettings::slips
