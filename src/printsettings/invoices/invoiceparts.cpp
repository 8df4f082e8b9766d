/*
 * Builds the pieces of an invoice profile: invoiceForm starts one, the add functions append
 * captions and controls to its panel, and the rest return fields, control names or guide marks for
 * the caller to store. Positions are in twips. Controls are known by names put together from a
 * prefix, a block's stem and a suffix, so the panel rows, the fields and the tab-order lists must
 * spell them alike.
 */
#include "printsettings/invoices/invoiceparts.h"

#include "printsettings/common/blockfields.h"

namespace rivo::printsettings::invoices {

namespace {

constexpr int kCaptionLeft = 180;
constexpr int kBoxHeight = 345;    // title and offset boxes
constexpr int kComboHeight = 360;  // size and face combos
constexpr int kCheckSize = 240;
constexpr int kTitleLine = 0x0000C000;  // green

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// Block order for headerSizes and headerFaces, the same as the rows of addHeaderRows from the top
// down.
const QStringList& headerStems() {
    static const QStringList stems{s(u"顧客名"), s(u"自社名"), s(u"顧客情報"), s(u"自社情報")};
    return stems;
}

// The columns of one kind of font row: size combo, face combo, the bold box and its label.
struct FontColumns {
    // `faceHead` is apart from `face` because the heading starts inside the combo's width, not at
    // its left edge.
    int size, face, faceWidth, boldLabel, bold, faceHead;
};
constexpr FontColumns kWideFaces{1260, 1980, 2415, 4500, 5100, 2640};
// The size combo starts further right to make room for the longer receipt captions: 1980 - 180 -
// 60 leaves 1740 twips, against 1020 in the wide set.
constexpr FontColumns kNarrowFaces{1980, 2760, 1935, 4800, 5400, 3300};

void addHeads(PrintFormProfile& p, const FontColumns& c, int top) {
    addLabel(p, c.size, top, 675, s(u"サイズ"));
    addLabel(p, c.faceHead, top, 1000, s(u"フォント"));
}

// One block's row; `boldTop` < 0 for a block without a bold box.
void addFontRow(PrintFormProfile& p, const FontColumns& c, int top, int labelTop,
                const QString& caption, const QString& stem, int boldTop = -1) {
    // The caption ends 60 twips short of the size combo, whichever columns are used.
    addLabel(p, kCaptionLeft, labelTop, c.size - kCaptionLeft - 60, caption);
    addControl(p, c.size, top, 675, kComboHeight, s(u"cmb") + stem + s(u"サイズ"));
    addControl(p, c.face, top, c.faceWidth, kComboHeight, s(u"cmb") + stem + s(u"フォント"));
    // Only a negative top means no bold box; 0 would still place one.
    if (boldTop < 0) return;
    addLabel(p, c.boldLabel, boldTop, 540, s(u"太字"));
    addControl(p, c.bold, boldTop, kCheckSize, kCheckSize, s(u"chk") + stem + s(u"太字"));
}

}  // namespace

// For "B650" this gives the name "SetPrnB650" and the sheet model "b650". The panel stays empty
// and the boxes unset until placeWindow and the add functions run.
PrintFormProfile invoiceForm(const QString& code, const QString& caption, int width, int height) {
    PrintFormProfile p;
    p.name = s(u"SetPrn") + code;
    p.caption = caption;
    p.code = p.helpKey = code;
    p.confirmText = p.completeText = code + s(u" 伝票設定");
    p.sheetModel = code.toLower();
    p.width = width;
    p.height = height;
    p.sizable = true;
    // The invoice dialogs' labels are in the window's own 12-point face.
    p.labelPoints = 12;
    return p;
}

// The panel height is taken from the panel's box, so the two cannot differ. The button boxes must
// follow the order of buttonNames.
void placeWindow(PrintFormProfile& p, const QRect& panel, const QRect& helpLabel, const QRect& help,
                 const QList<QRect>& buttons) {
    p.panelBox = panel;
    p.panelHeight = panel.height();
    p.helpLabelBox = helpLabel;
    p.helpBox = help;
    p.buttonBoxes = buttons;
}

// `tops` sets the number of buttons, and `heights` needs at least as many entries; extra heights
// are ignored.
QList<QRect> buttonColumn(int left, int width, const QList<int>& tops, const QList<int>& heights) {
    QList<QRect> boxes;
    for (int i = 0; i < tops.size(); ++i) boxes << QRect(left, tops[i], width, heights[i]);
    return boxes;
}

// The list starts at the upper right because 閉じる comes first, then goes upper left, lower left,
// lower right. With `top` 100 the lower pair starts at 1015.
QList<QRect> buttonBlock(int top) {
    return {QRect(10620, top, 720, 900), QRect(9840, top, 720, 885),
            QRect(9840, top + 915, 720, 840), QRect(10605, top + 915, 720, 840)};
}

// A label has text and no control name, and keeps the item's default height; addControl fills in
// the opposite parts.
void addLabel(PrintFormProfile& p, int left, int top, int width, const QString& text) {
    PanelItem item{0, left, width, text, {}};
    item.top = top;
    p.panel.append(item);
}

void addControl(PrintFormProfile& p, int left, int top, int width, int height,
                const QString& control) {
    PanelItem item{0, left, width, {}, control};
    item.top = top;
    item.height = height;
    p.panel.append(item);
}

void addOffset(PrintFormProfile& p, int labelLeft, int top, int labelWidth, int boxLeft,
               const QString& caption, const QString& control) {
    addLabel(p, labelLeft, top + 60, labelWidth, caption);
    addControl(p, boxLeft, top, 600, kBoxHeight, control);
}

// `field` comes without its "txt" prefix, while `shiftControl` is the full control name. A shift
// label at 3700 puts its box at 4120.
void addTitle(PrintFormProfile& p, int top, const QString& caption, const QString& field,
              int shiftLabelLeft, const QString& shiftCaption, const QString& shiftControl) {
    addLabel(p, kCaptionLeft, top + 60, 1020, caption);
    addControl(p, 1260, top, 2355, kBoxHeight, s(u"txt") + field);
    if (shiftControl.isEmpty()) return;
    addLabel(p, shiftLabelLeft, top + 60, 400, shiftCaption);
    addControl(p, shiftLabelLeft + 420, top, 600, kBoxHeight, shiftControl);
}

// The caption sits 15 twips above the box's top and ends 60 before its left edge: from 180 to a
// box at 2115 it is 1875 wide.
void addSwitch(PrintFormProfile& p, int labelLeft, int top, int boxLeft, const QString& caption,
               const QString& control) {
    addLabel(p, labelLeft, top - 15, boxLeft - labelLeft - 60, caption);
    addControl(p, boxLeft, top, kCheckSize, kCheckSize, control);
}

void addMargins(PrintFormProfile& p, int top, int boxLeft) {
    addOffset(p, kCaptionLeft, top, 1875, boxLeft, s(u"レフトマージン(LM)"), s(u"numLM"));
    addOffset(p, kCaptionLeft, top + 360, 1875, boxLeft, s(u"トップマージン(TM)"), s(u"numTM"));
}

// The steps between rows are uneven (360, 345, 360), so each top is given by itself. Only the two
// name rows pass a bold top.
void addHeaderRows(PrintFormProfile& p, int shift) {
    const FontColumns& c = kWideFaces;
    addHeads(p, c, 1020 + shift);
    addFontRow(p, c, 1275 + shift, 1320 + shift, s(u"顧客名"), s(u"顧客名"), 1335 + shift);
    addFontRow(p, c, 1635 + shift, 1695 + shift, s(u"自社名"), s(u"自社名"), 1710 + shift);
    addFontRow(p, c, 1980 + shift, 2040 + shift, s(u"顧客情報"), s(u"顧客情報"));
    addFontRow(p, c, 2340 + shift, 2445 + shift, s(u"自社情報"), s(u"自社情報"));
}

// `receipt` changes only the captions; the control names start with 領収書 whatever is passed. The
// three arrays run in parallel: with a shift of 100 the last row has its combo at 3820 and its
// caption at 3925.
void addReceiptFormRows(PrintFormProfile& p, int shift, const QString& receipt) {
    const FontColumns& c = kNarrowFaces;
    addHeads(p, c, 960 + shift);
    addFontRow(p, c, 1215 + shift, 1260 + shift, s(u"顧客名"), s(u"顧客名"), 1215 + shift);
    addFontRow(p, c, 1575 + shift, 1635 + shift, s(u"自社名"), s(u"自社名"), 1590 + shift);
    addFontRow(p, c, 1920 + shift, 1980 + shift, s(u"顧客情報"), s(u"顧客情報"));
    addFontRow(p, c, 2280 + shift, 2325 + shift, s(u"自社情報"), s(u"自社情報"));
    const int tops[] = {2640, 3000, 3360, 3720}, labelTops[] = {2700, 3075, 3420, 3825};
    const QString stems[] = {s(u"自社名"), s(u"自社情報"), s(u"顧客名"), s(u"金額")};
    for (int i = 0; i < 4; ++i)
        addFontRow(p, c, tops[i] + shift, labelTops[i] + shift, receipt + stems[i],
                   s(u"領収書") + stems[i]);
}

void addMarginPair(PrintFormProfile& p, int top) {
    addOffset(p, kCaptionLeft, top, 1875, 2115, s(u"レフトマージン(LM)"), s(u"numLM"));
    addOffset(p, 2820, top, 1875, 4755, s(u"トップマージン(TM)"), s(u"numTM"));
}

void addReceiptKind(PrintFormProfile& p, int top) {
    addLabel(p, kCaptionLeft, top + 60, 1740, s(u"領収証番号区分"));
    addControl(p, 1980, top, 1695, kComboHeight, s(u"cmb領収書番号区分"));
}

// The kind field's own key filter is replaced on this local copy, then the switch and the kind
// follow the receipt blocks.
QList<PrintFormField> receiptGroup() {
    PrintFormField kind = receiptKindField();
    kind.keys = KeyFilter::None;
    return receiptBlockFields(KeyFilter::None, KeyFilter::None)
           << printSwitchField(s(u"領収書番号印刷")) << kind;
}

// Same order as the receipt rows of addReceiptFormRows, as is receiptFaces, so tabbing can follow
// the panel downwards.
QStringList receiptSizes() {
    return {s(u"cmb領収書自社名サイズ"), s(u"cmb領収書自社情報サイズ"), s(u"cmb領収書顧客名サイズ"),
            s(u"cmb領収書金額サイズ")};
}

QStringList receiptFaces() {
    return {s(u"cmb領収書自社名フォント"), s(u"cmb領収書自社情報フォント"),
            s(u"cmb領収書顧客名フォント"), s(u"cmb領収書金額フォント")};
}

// `receipt` needs four boxes in the order of `captions`, which is not the order of the panel's
// receipt rows.
QList<GuideItem> receiptSheetFrames(const QRect& companyName, const QRect& companyInfo,
                                    const QRect& customerInfo, const QRect& customerName,
                                    const QList<QRect>& receipt) {
    QList<GuideItem> frames = headerFrames(companyName, companyInfo, customerInfo, customerName);
    // Relies on headerFrames putting the two company frames first; the customer frames stay as it
    // made them.
    frames[0].back = frames[1].back = 0x00FFFFFF;
    const char16_t* captions[] = {u"領収書顧客名", u"領収書金額", u"領収書自社名",
                                  u"領収書自社情報"};
    for (int i = 0; i < 4; ++i) {
        const QRect& r = receipt[i];
        GuideItem frame = guideFrame(r.x(), r.y(), r.width(), r.height(), s(captions[i]));
        frame.back = i < 3 ? 0x00D7E6FD : 0x00DFEBFD;
        frames << frame;
    }
    return frames;
}

// nameSizes(24) gives 9 to 18, then 20, 22 and 24; 19 is left out.
QList<int> nameSizes(int last) { return sizeRange(9, 18) + sizeRange(20, last, 2); }

QList<PrintFormField> headerFields(const QList<int>& names, const QList<int>& information,
                                   KeyFilter faces) {
    return headerBlockFields(names, names, information, faces, KeyFilter::CharactersAndDelete);
}

PrintFormField hiddenQuantityTotal() {
    PrintFormField f = boldField(s(u"数量計印刷"));
    // Spelled with a capital C, unlike the "chk" names addFontRow builds, so references must use
    // this form.
    f.control = s(u"Chk数量計印刷");
    f.visible = false;
    return f;
}

QStringList buttonNames() {
    return {s(u"cmd閉じる"), s(u"cmd読込"), s(u"cmd登録"), s(u"cmdクリア")};
}

QStringList headerSizes() {
    QStringList names;
    for (const QString& stem : headerStems()) names << s(u"cmb") + stem + s(u"サイズ");
    return names;
}

QStringList headerFaces() {
    QStringList names;
    for (const QString& stem : headerStems()) names << s(u"cmb") + stem + s(u"フォント");
    return names;
}

GuideItem guideFrame(int left, int top, int width, int height, const QString& text, double points) {
    return {GuideItem::Kind::Frame, QRect(left, top, width, height), text, points};
}

// The width is reckoned at 240 twips a character plus 120, so four characters get 1080. Longer
// text is still drawn whole, but a ground colour would cover only this box.
GuideItem guideLabel(int left, int top, const QString& text, double points) {
    return {GuideItem::Kind::Label, QRect(left, top, int(text.size()) * 240 + 120, 330), text,
            points};
}

GuideItem guideMark(int left, int top, const QString& text) {
    return guideLabel(left, top, text, 14.25);
}

// Both ends count, so (100, 200) to (100, 500) is 1 wide and 301 high, which SheetGuide draws as a
// vertical line. Give the left or upper end first: a horizontal line given right to left gets a
// negative width and would be taken for vertical.
GuideItem guideLine(int x1, int y1, int x2, int y2) {
    return {GuideItem::Kind::Line, QRect(QPoint(x1, y1), QPoint(x2, y2)), {}, 9};
}

GuideItem titleLine(int x, int bottom) {
    GuideItem line = guideLine(x, 0, x, bottom);
    line.color = kTitleLine;
    return line;
}

// receiptSheetFrames picks frames by position, so this order must hold. The suffix goes on all
// four captions.
QList<GuideItem> headerFrames(const QRect& companyName, const QRect& companyInfo,
                              const QRect& customerInfo, const QRect& customerName,
                              const QString& suffix) {
    auto frame = [&](const QRect& r, const char16_t* text, double points = 9) {
        return guideFrame(r.x(), r.y(), r.width(), r.height(), s(text) + suffix, points);
    };
    return {frame(companyName, u"自社名"), frame(companyInfo, u"自社情報"),
            frame(customerInfo, u"顧客情報", 9.75), frame(customerName, u"顧客名")};
}

}  // namespace rivo::printsettings::invoices
