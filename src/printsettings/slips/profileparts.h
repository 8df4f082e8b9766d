#pragma once

#include <QList>
#include <QString>
#include <tuple>
#include <utility>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings::slips {

// The pieces the nine profiles are put together from: panel rows at fixed columns and the
// header-block fields the slip forms share.

using Cells = QList<std::pair<QString, QString>>;  // caption, control

void addLabel(PrintFormProfile& p, int row, int left, int width, const QString& text);
void addControl(PrintFormProfile& p, int row, int left, int width, const QString& control);

// "タイトルｎ" with its box and, when `shift`, "Ｔｎ" with numTｎ beside it.
void addTitleRow(PrintFormProfile& p, int row, int n, const QString& caption, bool shift);
// A caption with its offset box, then further "ＴMｎ" boxes beside it.
void addOffsetRow(PrintFormProfile& p, int row, const QString& caption, const QString& field,
                  const QStringList& frameOffsets = {});
// The column heads, then one row per block (caption, field stem, with a bold box).
void addFontRows(PrintFormProfile& p, int row,
                 const QList<std::tuple<QString, QString, bool>>& blocks);
// Check boxes with their captions, side by side.
void addSwitchRow(PrintFormProfile& p, int row, const Cells& cells);

// The ten fields of the four header blocks (names and information of customer and company)
// with the sizes every slip form defaults to: names 14, information 11 cleared, 12 read, and
// 11 (customer) or 12 (company) when registered empty.
QList<PrintFormField> headerBlocks(const QList<int>& customerNames, const QList<int>& companyNames,
                                   const QList<int>& information, KeyFilter faces, KeyFilter sizes);
// The four receipt blocks of the receipt forms.
QList<PrintFormField> receiptBlocks(KeyFilter faces, KeyFilter sizes);

// The font rows of the four header blocks: customer and company name (with bold), then
// customer and company information.
QList<std::tuple<QString, QString, bool>> headerRows();

// A slip form of two copies (D630, D650): two titles with their shifts, the two copies'
// offsets and per copy a unit-price and an amount switch; pick-only sizes, free faces. The
// guide's header frames carry `frameSuffix` after their captions.
PrintFormProfile twoCopySlip(const QString& model, const QList<int>& customerNames,
                             const QList<int>& companyNames, int width, int height,
                             int pictureWidth, const QString& frameSuffix);

// 9 to 18, then the even sizes from 20 to `last`.
QList<int> nameSizes(int last);

}  // namespace rivo::printsettings::slips
