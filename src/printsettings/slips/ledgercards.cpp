/*
 * Builds the profiles of two ledger cards from one shared base. ledgerCard fills in everything
 * from the model code, and SetPrnLC620U then overwrites two texts on the finished profile.
 */
#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

namespace {

// The two cards edit only their heading's title and the margins of the whole print.
PrintFormProfile ledgerCard(const QString& model) {
    PrintFormProfile p;
    // The code with U names the dialog and its help, while the sheet model goes without it:
    // "LC610" gives code "LC610U", name "SetPrnLC610U" and sheet model "lc610". mid(2) drops the
    // two letters for texts that write "LC-" themselves, so a model must begin with exactly two.
    const QString code = model + QStringLiteral("U");
    p.name = QStringLiteral("SetPrn") + code;
    p.caption = QStringLiteral("売上元帳 LC-") + model.mid(2);
    p.code = code;
    p.helpKey = code;
    p.confirmText = QStringLiteral("LC-") + model.mid(2) + QStringLiteral(" 伝票設定");
    p.completeText = p.confirmText;
    p.sheetModel = model.toLower();
    p.width = 10935;
    p.height = 7875;
    p.panelHeight = 1500;
    p.systemLabelColour = true;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上元帳")),
                marginField(QStringLiteral("LM")), marginField(QStringLiteral("TM"))};
    addLabel(p, 0, 120, 1200, QStringLiteral("タイトル"));
    addControl(p, 0, 1380, 2100, QStringLiteral("txtタイトル1"));
    addOffsetRow(p, 1, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"));
    addOffsetRow(p, 2, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"));
    p.guide = {
        {GuideItem::Kind::Label, {780, 300, 1200, 300}, QStringLiteral("タイトル"), 11.25},
        {GuideItem::Kind::Mark, {4500, 60, 600, 330}, QStringLiteral("TM"), 14.25},
        {GuideItem::Kind::Mark, {60, 3600, 600, 330}, QStringLiteral("LM"), 14.25},
        {GuideItem::Kind::Line, {0, 3960, 480, 15}, {}, 9},
    };
    return p;
}

}  // namespace

PrintFormProfile SetPrnLC610U() { return ledgerCard(QStringLiteral("LC610")); }

PrintFormProfile SetPrnLC620U() {
    PrintFormProfile p = ledgerCard(QStringLiteral("LC620"));
    // This card asks without the dash and shows the layout's own heading for a Null title.
    p.confirmText = QStringLiteral("LC620 伝票設定");
    // Index 0 is the title only because ledgerCard lists it first; reordering the fields there
    // would put this text on a margin.
    p.fields[0].readNull = QStringLiteral("顧客元帳");
    return p;
}

}  // namespace rivo::printsettings::slips
