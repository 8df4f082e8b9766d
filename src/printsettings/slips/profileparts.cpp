/*
 * Provides the row-based panel pieces for the slip forms and puts them together in twoCopySlip.
 * Panel items carry a row number and a left edge, and control names are made from a prefix and the
 * field's name (num, txt, cmb, chk), so fields and controls match only while both use the same
 * stem. twoCopySlip sets the sizes first, then the fields, the panel rows and finally the guide,
 * whose places depend on the picture's width.
 */
#include "printsettings/slips/profileparts.h"

#include <algorithm>

#include "printsettings/common/blockfields.h"
#include "printsettings/slips/guideparts.h"

namespace rivo::printsettings::slips {

namespace {

constexpr int kCaptionLeft = 120;
// Columns of the font rows.
constexpr int kSizeLeft = 1680, kFaceLeft = 2400, kBoldLabelLeft = 4260, kBoldLeft = 4740;

}  // namespace

// A label fills the text and leaves the control name empty; addControl does the reverse, so an
// item holds one or the other.
void addLabel(PrintFormProfile& p, int row, int left, int width, const QString& text) {
    p.panel.append({row, left, width, text, {}});
}

void addControl(PrintFormProfile& p, int row, int left, int width, const QString& control) {
    p.panel.append({row, left, width, {}, control});
}

// The digit `n` ties the row together: 1 gives the controls txtタイトル1 and numT1. Without `shift`
// the row ends after the title box.
void addTitleRow(PrintFormProfile& p, int row, int n, const QString& caption, bool shift) {
    const QString digit = QString::number(n);
    addLabel(p, row, kCaptionLeft, 1200, caption);
    addControl(p, row, 1380, 2100, QStringLiteral("txtタイトル") + digit);
    if (!shift) return;
    addLabel(p, row, 3600, 420, QStringLiteral("Ｔ") + digit);
    addControl(p, row, 4020, 750, QStringLiteral("numT") + digit);
}

void addOffsetRow(PrintFormProfile& p, int row, const QString& caption, const QString& field,
                  const QStringList& frameOffsets) {
    addLabel(p, row, kCaptionLeft, 1800, caption);
    addControl(p, row, 1980, 690, QStringLiteral("num") + field);
    int left = 2790;
    for (const QString& offset : frameOffsets) {
        // mid(1) drops the plain T so that the caption can start with a full-width one: "TM1" is
        // shown as "ＴM1", while the control remains numTM1.
        addLabel(p, row, left, 540, QStringLiteral("Ｔ") + offset.mid(1));
        addControl(p, row, left + 540, 690, QStringLiteral("num") + offset);
        // A label of 540 and a box of 690 take 1230, leaving a gap of 60 before the next pair.
        left += 1290;
    }
}

// Takes one row for the headings and one for each block, so four blocks from row 4 fill rows 4 to
// 8. The stem must be the one the fields use, as it becomes part of the size, face and bold
// control names.
void addFontRows(PrintFormProfile& p, int row,
                 const QList<std::tuple<QString, QString, bool>>& blocks) {
    addLabel(p, row, kSizeLeft, 675, QStringLiteral("サイズ"));
    addLabel(p, row, kFaceLeft, 1000, QStringLiteral("フォント"));
    for (const auto& [caption, stem, bold] : blocks) {
        ++row;
        addLabel(p, row, kCaptionLeft, 1500, caption);
        addControl(p, row, kSizeLeft, 675, QStringLiteral("cmb") + stem + QStringLiteral("サイズ"));
        addControl(p, row, kFaceLeft, 1800,
                   QStringLiteral("cmb") + stem + QStringLiteral("フォント"));
        if (!bold) continue;
        addLabel(p, row, kBoldLabelLeft, 450, QStringLiteral("太字"));
        addControl(p, row, kBoldLeft, 300, QStringLiteral("chk") + stem + QStringLiteral("太字"));
    }
}

void addSwitchRow(PrintFormProfile& p, int row, const Cells& cells) {
    // Each caption as wide as its text, so the longer ones are not cut.
    int left = kCaptionLeft;
    for (const auto& [caption, control] : cells) {
        const int width = int(caption.size()) * 190 + 60;
        addLabel(p, row, left, width, caption);
        addControl(p, row, left + width, 270, control);
        // The minimum step of 1700 keeps short captions of neighbouring rows in columns. A caption
        // of six characters is 1200 wide, so from 120 its box stands at 1320 and the next caption
        // at 1820; eight characters give 1580 and a step of 2030.
        left += std::max(width + 450, 1700);
    }
}

// Both filters have the same type, so swapping faces and sizes would compile unnoticed; the faces'
// filter comes first.
QList<PrintFormField> headerBlocks(const QList<int>& customerNames, const QList<int>& companyNames,
                                   const QList<int>& information, KeyFilter faces,
                                   KeyFilter sizes) {
    return headerBlockFields(customerNames, companyNames, information, faces, sizes);
}

QList<PrintFormField> receiptBlocks(KeyFilter faces, KeyFilter sizes) {
    return receiptBlockFields(faces, sizes);
}

// Caption and stem are the same text here. Only the two name blocks carry true, which gives them a
// bold box in addFontRows.
QList<std::tuple<QString, QString, bool>> headerRows() {
    const QString names[] = {QStringLiteral("顧客名"), QStringLiteral("自社名"),
                             QStringLiteral("顧客情報"), QStringLiteral("自社情報")};
    return {{names[0], names[0], true},
            {names[1], names[1], true},
            {names[2], names[2], false},
            {names[3], names[3], false}};
}

PrintFormProfile twoCopySlip(const QString& model, const QList<int>& customerNames,
                             const QList<int>& companyNames, int width, int height,
                             int pictureWidth, const QString& frameSuffix) {
    PrintFormProfile p;
    p.code = p.helpKey = model;
    p.name = QStringLiteral("SetPrn") + model;
    // mid(1) removes the model's one leading letter, and the caption writes "D-" in its place.
    p.caption = QStringLiteral("売上伝票 D-") + model.mid(1);
    p.confirmText = p.completeText = model + QStringLiteral(" 伝票設定");
    p.sheetModel = model.toLower();
    p.width = width;
    p.height = height;
    // Must be set before the guide calls at the end, which read it to place their marks.
    p.pictureWidth = pictureWidth;
    p.rowPitch = 360;
    // Eleven rows, 0 to 10, at the pitch of 360 plus 240 make 4200; adding a row below means
    // raising the count here.
    p.panelHeight = 11 * 360 + 240;
    p.fields = {titleField(QStringLiteral("タイトル1"), QStringLiteral("売上伝票(控)")),
                titleField(QStringLiteral("タイトル2"), QStringLiteral("売上伝票")),
                marginField(QStringLiteral("TM")), marginField(QStringLiteral("LM"))};
    p.fields += headerBlocks(customerNames, companyNames, sizeRange(8, 14), KeyFilter::None,
                             KeyFilter::CharactersAndDelete);
    for (const char16_t* f : {u"T1", u"T2", u"TM1", u"TM2"})
        p.fields << offsetField(QString::fromUtf16(f));
    // Each name reappears with the prefix Chk in the two switch rows below.
    for (const char16_t* f :
         {u"自社情報印刷", u"単価印刷1", u"単価印刷2", u"金額印刷1", u"金額印刷2", u"電話番号印刷"})
        p.fields << printSwitchField(QString::fromUtf16(f));

    addTitleRow(p, 0, 1, QStringLiteral("タイトル１"), true);
    addTitleRow(p, 1, 2, QStringLiteral("タイトル２"), true);
    addOffsetRow(p, 2, QStringLiteral("レフトマージン(LM)"), QStringLiteral("LM"),
                 {QStringLiteral("TM1")});
    addOffsetRow(p, 3, QStringLiteral("トップマージン(TM)"), QStringLiteral("TM"),
                 {QStringLiteral("TM2")});
    addFontRows(p, 4, headerRows());
    addSwitchRow(p, 9,
                 {{QStringLiteral("単価印刷 1"), QStringLiteral("Chk単価印刷1")},
                  {QStringLiteral("単価印刷 2"), QStringLiteral("Chk単価印刷2")},
                  {QStringLiteral("顧客電話番号印刷"), QStringLiteral("Chk電話番号印刷")}});
    addSwitchRow(p, 10,
                 {{QStringLiteral("金額印刷 1"), QStringLiteral("Chk金額印刷1")},
                  {QStringLiteral("金額印刷 2"), QStringLiteral("Chk金額印刷2")},
                  {QStringLiteral("自社情報印刷"), QStringLiteral("Chk自社情報印刷")}});

    // Each copy takes half the sheet, so the second starts at 0.5, where the cut line also runs.
    // The header frames are drawn on the upper copy only.
    addCopyGuide(p, 0, 0.5, QStringLiteral("タイトル1"), QStringLiteral("T1"),
                 QStringLiteral("TM1"));
    addCopyGuide(p, 0.5, 0.5, QStringLiteral("タイトル2"), QStringLiteral("T2"),
                 QStringLiteral("TM2"));
    addCutLine(p, 0.5, QStringLiteral("切取線　1"));
    addHeaderFrames(p, 0, 0.5, frameSuffix);
    // The LM line stands 0.34 of the way down the upper copy, at 0.17 of the sheet.
    addSheetMarks(p, 0.84, 0.5 * 0.34);
    return p;
}

// The first run ends at 18 and the second starts at 20, so `last` is expected to be 20 or more.
QList<int> nameSizes(int last) { return sizeRange(9, 18) + sizeRange(20, last, 2); }

}  // namespace rivo::printsettings::slips
