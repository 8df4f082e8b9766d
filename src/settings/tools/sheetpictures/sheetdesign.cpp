/*
 * Describes each printed form as data for the painter: sheet size, cuts, copies and captioned
 * blocks. The block lists hold fractions of the area they are drawn in, so one list serves forms
 * of different sizes, such as the slip blocks on a third, a half or a whole of A4. Small helpers
 * each take a design by value, set one feature and return it, which lets sheetDesigns nest them
 * into one expression per form.
 */
#include "settings/tools/sheetpictures/sheetdesign.h"

namespace rivo::sheets {

namespace {

using Blocks = QList<SheetBlock>;

// Sizes in millimetres.
const QSizeF kA4{210, 297};
const QSizeF kA4Landscape{297, 210};
// Half the height of A4: 297 / 2 = 148.5.
const QSizeF kHalfA4{210, 148.5};
const QSizeF kContinuousCard{254, 203.2};  // 10 x 8 inch

// Four rules make five columns, one for each field named in the detail caption, and five lines
// make six rows. On a third of A4, 99 mm high, the detail block takes 0.44 x 99 = 43.6 mm, so a
// row is about 7.3 mm. The blocks start at 0.11 or lower to leave room for the title.
const Blocks kSlipBlocks{
    {QStringLiteral("お届け先"), {0.04, 0.14, 0.46, 0.18}},
    {QStringLiteral("日付・伝票番号"), {0.58, 0.11, 0.38, 0.08}},
    {QStringLiteral("自社名・住所"), {0.58, 0.21, 0.38, 0.11}},
    {QStringLiteral("明細（品名・数量・単位・単価・金額）"), {0.04, 0.36, 0.92, 0.44}, 4, 5},
    {QStringLiteral("備考"), {0.04, 0.83, 0.56, 0.12}},
    {QStringLiteral("合計・消費税"), {0.64, 0.83, 0.32, 0.12}, 1},
};

// Both ruled blocks have five rules for the six fields in their captions; a field added to a
// caption needs one more rule. Seven lines give the detail block eight rows.
const Blocks kInvoiceBlocks{
    {QStringLiteral("請求先"), {0.04, 0.11, 0.46, 0.14}},
    {QStringLiteral("請求日・締日"), {0.58, 0.11, 0.38, 0.05}},
    {QStringLiteral("自社名・住所・取引銀行"), {0.58, 0.17, 0.38, 0.12}},
    {QStringLiteral("前回請求額・入金額・繰越額・売上額・消費税・今回請求額"),
     {0.04, 0.31, 0.92, 0.10},
     5},
    {QStringLiteral("明細（日付・伝票番号・品名・数量・単価・金額）"),
     {0.04, 0.44, 0.92, 0.50},
     5,
     7},
};

// Every block starts at 0.22 or further right, so the left fifth of each part stays empty.
const Blocks kTotalInvoiceBlocks{
    {QStringLiteral("請求先"), {0.22, 0.12, 0.40, 0.22}},
    {QStringLiteral("請求日"), {0.66, 0.10, 0.30, 0.16}},
    {QStringLiteral("前回請求額・入金額・繰越額・売上額・消費税・今回請求額"),
     {0.22, 0.42, 0.74, 0.24},
     5},
    {QStringLiteral("自社名・住所"), {0.22, 0.72, 0.74, 0.20}},
};

// Sixteen rules draw 17 columns, which only suggest the daily grid and do not give each of the 31
// days its own. The totals block has two rules for its three amounts.
const Blocks kCalendarBlocks{
    {QStringLiteral("お届け先・月"), {0.03, 0.11, 0.44, 0.08}},
    {QStringLiteral("自社名・住所"), {0.60, 0.11, 0.37, 0.08}},
    {QStringLiteral("品名と日ごとの数量（1日〜31日）"), {0.03, 0.22, 0.94, 0.61}, 16, 6},
    {QStringLiteral("合計・消費税・請求額"), {0.50, 0.86, 0.47, 0.10}, 2},
};

// Seven rules give the eight columns of the caption, ten lines eleven rows.
const Blocks kLedgerBlocks{
    {QStringLiteral("顧客名・期間"), {0.04, 0.11, 0.56, 0.06}},
    {QStringLiteral("自社名"), {0.66, 0.11, 0.30, 0.06}},
    {QStringLiteral("明細（日付・伝票番号・品名・数量・単価・金額・入金額・残高）"),
     {0.04, 0.20, 0.92, 0.74},
     7,
     10},
};

// The fractions apply to what is left of the part after the stub is taken off, not to the whole
// part.
const Blocks kReceiptBlocks{
    {QStringLiteral("宛名・番号"), {0.05, 0.13, 0.55, 0.14}},
    {QStringLiteral("日付"), {0.66, 0.13, 0.30, 0.10}},
    {QStringLiteral("金額"), {0.05, 0.34, 0.62, 0.20}},
    {QStringLiteral("但し書き"), {0.05, 0.60, 0.62, 0.12}},
    {QStringLiteral("収入印紙"), {0.74, 0.34, 0.18, 0.30}},
    {QStringLiteral("自社名・住所"), {0.52, 0.76, 0.44, 0.18}},
};

// Placed in fractions of the stub alone, so 0.84 is nearly the full width of a narrow strip.
const Blocks kReceiptStubBlocks{
    {QStringLiteral("番号・日付"), {0.08, 0.13, 0.84, 0.12}},
    {QStringLiteral("宛名"), {0.08, 0.30, 0.84, 0.14}},
    {QStringLiteral("金額"), {0.08, 0.50, 0.84, 0.14}},
};

// The receipt cut off under the two copies of D620.
const Blocks kSlipReceiptBlocks{
    {QStringLiteral("領収証番号・日付"), {0.58, 0.12, 0.38, 0.12}},
    {QStringLiteral("宛名"), {0.04, 0.14, 0.48, 0.14}},
    {QStringLiteral("金額"), {0.30, 0.34, 0.46, 0.14}},
    {QStringLiteral("但し書き"), {0.30, 0.52, 0.46, 0.10}},
    {QStringLiteral("収入印紙"), {0.04, 0.36, 0.16, 0.34}},
    {QStringLiteral("自社名・住所"), {0.36, 0.68, 0.60, 0.28}},
};

// The first entry is the top copy; its text also serves as the heading of the parts when a design
// has no part titles.
const QStringList kSlipCopies{QStringLiteral("売上伝票(控)"), QStringLiteral("納品書"),
                              QStringLiteral("受領書")};
const QStringList kTwoSlipCopies{QStringLiteral("売上伝票(控)"), QStringLiteral("納品書")};
const QStringList kInvoiceCopies{QStringLiteral("請求書"), QStringLiteral("請求書(控)")};

// Sets what every form has. The rest keeps the defaults of SheetDesign: one part, no stub, no
// foot, no holes.
SheetDesign design(const QString& code, const QString& title, QSizeF size, QStringList copies,
                   Blocks blocks) {
    SheetDesign d;
    d.code = code;
    d.title = title;
    d.sizeMm = size;
    d.copies = std::move(copies);
    d.blocks = std::move(blocks);
    return d;
}

// Tractor holes also narrow the area for the parts, since the painter takes a strip off each side.
SheetDesign continuous(SheetDesign d) {
    d.tractorHoles = true;
    return d;
}

// The counts divide the sheet evenly and must be at least 1, because the painter divides by them.
SheetDesign cut(SheetDesign d, int across, int down) {
    d.across = across;
    d.down = down;
    return d;
}

// Give one title per part, top first: a part beyond the list gets an empty heading. A single title
// is useful too, as for D640, whose heading would otherwise be that of its first copy, "売上伝票(控)".
SheetDesign titled(SheetDesign d, QStringList partTitles) {
    d.partTitles = std::move(partTitles);
    return d;
}

// Besides the label and the make-up text, this turns the block frames from solid to dotted.
SheetDesign blank(SheetDesign d) {
    d.blankPaper = true;
    return d;
}

}  // namespace

// The order of this list is the order in which the catalogue background lays out the pictures, and
// forms at the end may find no room there.
QList<SheetDesign> sheetDesigns() {
    const QString slip = QStringLiteral("売上伝票");
    const QString invoice = QStringLiteral("請求書");
    SheetDesign receipt = design(QStringLiteral("Q610"), QStringLiteral("領収証"), kA4,
                                 {QStringLiteral("領収証")}, kReceiptBlocks);
    // On A4 the stub is 0.26 x 210 = 54.6 mm wide, which leaves 155.4 mm for the receipt itself.
    // The three parts each get their own stub.
    receipt.stubWidth = 0.26;
    receipt.stubCaption = QStringLiteral("控");
    receipt.stubBlocks = kReceiptStubBlocks;
    receipt = cut(receipt, 1, 3);
    // The slip sheets print a whole slip in each part, each part under its own title.
    const QStringList twoParts{QStringLiteral("売上伝票(控)"), slip};
    SheetDesign withReceipt =
        titled(cut(design(QStringLiteral("D620"), slip, kA4, kTwoSlipCopies, kSlipBlocks), 1, 2),
               twoParts);
    // The foot is taken off before the sheet is divided: 0.42 x 297 = 124.7 mm for the receipt,
    // and the two slips share the other 172.3 mm at about 86 mm each.
    withReceipt.footHeight = 0.42;
    withReceipt.footCaption = QStringLiteral("領収証");
    withReceipt.footBlocks = kSlipReceiptBlocks;
    return {
        titled(cut(design(QStringLiteral("D610"), slip, kA4, {slip}, kSlipBlocks), 1, 3),
               {QStringLiteral("売上伝票(控)"), slip, invoice}),
        withReceipt,
        titled(cut(design(QStringLiteral("D630"), slip, kA4, kTwoSlipCopies, kSlipBlocks), 1, 2),
               twoParts),
        titled(design(QStringLiteral("D640"), slip, kA4, kSlipCopies, kSlipBlocks), {slip}),
        titled(cut(design(QStringLiteral("D650"), slip, kA4, kTwoSlipCopies, kSlipBlocks), 1, 2),
               twoParts),
        blank(design(QStringLiteral("DA4"), QStringLiteral("納品書"), kA4,
                     {QStringLiteral("納品書")}, kSlipBlocks)),
        design(QStringLiteral("B610"), invoice, kHalfA4, kInvoiceCopies, kInvoiceBlocks),
        design(QStringLiteral("B620"), invoice, kA4, kInvoiceCopies, kInvoiceBlocks),
        design(QStringLiteral("B630"), invoice, kA4, {invoice}, kInvoiceBlocks),
        design(QStringLiteral("B640"), invoice, kHalfA4, {invoice}, kInvoiceBlocks),
        design(QStringLiteral("B650"), invoice, kA4, kInvoiceCopies, kInvoiceBlocks),
        blank(design(QStringLiteral("BA4"), invoice, kA4, {invoice}, kInvoiceBlocks)),
        design(QStringLiteral("B710"), QStringLiteral("日配伝票"), kA4Landscape,
               {QStringLiteral("納品書兼請求書"), QStringLiteral("控")}, kCalendarBlocks),
        cut(design(QStringLiteral("B810"), QStringLiteral("合計請求書"), kA4,
                   {QStringLiteral("合計請求書")}, kTotalInvoiceBlocks),
            1, 3),
        continuous(design(QStringLiteral("LC610"), QStringLiteral("売上元帳"), kContinuousCard,
                          {QStringLiteral("売上元帳")}, kLedgerBlocks)),
        design(QStringLiteral("LC620"), QStringLiteral("売上元帳"), kA4,
               {QStringLiteral("売上元帳")}, kLedgerBlocks),
        receipt,
    };
}

}  // namespace rivo::sheets
