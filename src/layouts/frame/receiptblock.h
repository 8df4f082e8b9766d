#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

namespace rivo::core {
class Context;
struct PrintFormRecord;
}  // namespace rivo::core

namespace rivo::layouts {

// The three date boxes of a receipt block.
struct ReceiptDateBoxes {
    QString year, month, day;
};

// How the year box shows an era year: "H13" (the invoice stubs), "平成13" (the receipt form)
// or "平成13年" (the delivery slip's stub).
enum class EraYearStyle { Initial, Name, NameWithYear };

// SplitReceiptDate: a driver's receipt date (a date, "yyyy/mm/dd", or the era texts the date
// boxes show) into year, month and day boxes; with the Western setting "西暦" the year has four
// digits. An empty date, 0 or a Null gives three empty boxes. A text that reads as no date is
// cut at the positions of "yyyy/mm/dd".
ReceiptDateBoxes SplitReceiptDate(const QVariant& date, const QString& eraDisplaySetting,
                                  EraYearStyle style);

// Whom a receipt stub is made out to: the name, two blanks and the honorific (the name alone
// without one), as the slip's customer block prints it. A stub without the honorific reads as
// discourteous to the payer.
QString PayerName(const QVariant& name, const QVariant& honorific);

// Records a printed receipt number as used: only while the form prints its receipt numbers and
// only a number that is not empty; the counter only ever rises. Called from print progress,
// so a preview or a cancelled print records nothing.
void SaveReceiptNo(core::Context& ctx, const core::PrintFormRecord& form, const QVariant& number);

// The colour of a stored colour number (red in the low byte, as the colour dialog gives it).
QColor StoredColour(int colour);

}  // namespace rivo::layouts
