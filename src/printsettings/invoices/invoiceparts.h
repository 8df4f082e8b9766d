#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings::invoices {

// The pieces the eight invoice profiles are put together from: the identity, the window's
// places, the panel's rows at their twips and the marks of the picture guide.

// "SetPrn" + code, the caption, the code as row key, help key and picture, "code 伝票設定".
PrintFormProfile invoiceForm(const QString& code, const QString& caption, int width, int height);

// The settings panel, the help pane under its label and the buttons 閉じる, 読込, 登録 and
// クリア, all at their twips.
void placeWindow(PrintFormProfile& p, const QRect& panel, const QRect& helpLabel, const QRect& help,
                 const QList<QRect>& buttons);
// The buttons in one column at `left`, from the tops down.
QList<QRect> buttonColumn(int left, int width, const QList<int>& tops,
                          const QList<int>& heights = {780, 765, 780, 780});
// Two by two: 読込 and 閉じる above, 登録 and クリア below.
QList<QRect> buttonBlock(int top);

// A caption and a control at their twips inside the panel.
void addLabel(PrintFormProfile& p, int left, int top, int width, const QString& text);
void addControl(PrintFormProfile& p, int left, int top, int width, int height,
                const QString& control);
// A caption and its offset box ("numLM", "numT1" …).
void addOffset(PrintFormProfile& p, int labelLeft, int top, int labelWidth, int boxLeft,
               const QString& caption, const QString& control);
// "タイトル…" with its title box and, when `shiftControl` is named, "Ｔｎ" with its box.
void addTitle(PrintFormProfile& p, int top, const QString& caption, const QString& field,
              int shiftLabelLeft, const QString& shiftCaption, const QString& shiftControl);
// A check box with its caption to the left.
void addSwitch(PrintFormProfile& p, int labelLeft, int top, int boxLeft, const QString& caption,
               const QString& control);

// The two margin rows: 'レフトマージン(LM)' over 'トップマージン(TM)', 360 twips apart.
void addMargins(PrintFormProfile& p, int top, int boxLeft);
// The column heads and the four header font rows with the name rows' bold boxes, placed as
// the base form places them (heads at 1020) moved down by `shift`.
void addHeaderRows(PrintFormProfile& p, int shift);
// The heads and eight font rows of the forms with a receipt (heads at 960), moved down by
// `shift`; the receipt rows are captioned `receipt` + 自社名 ….
void addReceiptFormRows(PrintFormProfile& p, int shift, const QString& receipt);

// The forms with a receipt (B650, B710): both margins on one row, and the number-kind row.
void addMarginPair(PrintFormProfile& p, int top);
void addReceiptKind(PrintFormProfile& p, int top);
// Their receipt group: the four receipt blocks, whose sizes and faces may be typed, the
// receipt-number switch and the number kind, which takes typing too.
QList<PrintFormField> receiptGroup();
QStringList receiptSizes();
QStringList receiptFaces();
// The company frames on white and the four receipt frames on their pale grounds.
QList<GuideItem> receiptSheetFrames(const QRect& companyName, const QRect& companyInfo,
                                    const QRect& customerInfo, const QRect& customerName,
                                    const QList<QRect>& receipt);

// 9 to 18, then the even sizes from 20 to `last`.
QList<int> nameSizes(int last);
// The ten header fields with pick-only sizes.
QList<PrintFormField> headerFields(const QList<int>& names, const QList<int>& information,
                                   KeyFilter faces);
// The quantity-total switch the pre-printed invoices carry unseen: cleared unticked, a Null
// leaves it as it shows.
PrintFormField hiddenQuantityTotal();

// Control names for the tab order: the four buttons from the top, the sizes and the faces of
// the header blocks.
QStringList buttonNames();
QStringList headerSizes();
QStringList headerFaces();

// Marks of the picture guide (twips inside the picture).
GuideItem guideFrame(int left, int top, int width, int height, const QString& text,
                     double points = 9);
// A transparent 14.25-point offset label.
GuideItem guideMark(int left, int top, const QString& text);
GuideItem guideLabel(int left, int top, const QString& text, double points);
// A line from (x1, y1) to (x2, y2), horizontal or vertical.
GuideItem guideLine(int x1, int y1, int x2, int y2);
// The title's green shift line.
GuideItem titleLine(int x, int bottom);
// The four header frames: 自社名, 自社情報, 顧客情報 (9.75-point caption), 顧客名.
QList<GuideItem> headerFrames(const QRect& companyName, const QRect& companyInfo,
                              const QRect& customerInfo, const QRect& customerName,
                              const QString& suffix = {});

}  // namespace rivo::printsettings::invoices
