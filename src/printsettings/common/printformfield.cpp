/*
 * Makes the field descriptions that the clear, read and register steps and the control builder
 * work from. Each factory sets the kind and derives the control name from a prefix and the column
 * name, then fills in just the defaults that apply. What a factory leaves unset has meaning: no
 * clear or readNull value makes that step pass the control by, and an invalid entryEmpty stores
 * Null.
 */
#include "printsettings/common/printformfield.h"

namespace rivo::printsettings {

namespace {

const QString kSlipNumber = QStringLiteral("売上伝票");

PrintFormField make(const QString& field, const QString& control, FieldKind kind) {
    PrintFormField f;
    f.field = field;
    f.control = control;
    f.kind = kind;
    return f;
}

}  // namespace

PrintFormField titleField(const QString& field, const QString& defaultTitle) {
    PrintFormField f = make(field, QStringLiteral("txt") + field, FieldKind::Title);
    f.clear = defaultTitle;
    f.readNull = defaultTitle;
    // Differs from the other two defaults: an emptied title stays empty when stored and does not
    // fall back to the default title.
    f.entryEmpty = QStringLiteral("");
    return f;
}

PrintFormField marginField(const QString& field) {
    PrintFormField f = make(field, QStringLiteral("num") + field, FieldKind::Offset);
    f.clear = 0;
    f.readNull = 0;
    return f;
}

PrintFormField offsetField(const QString& field) {
    PrintFormField f = marginField(field);
    // The one difference from a margin field, whose entryEmpty stays invalid and so stores Null.
    f.entryEmpty = 0;
    return f;
}

PrintFormField faceField(const QString& field, KeyFilter keys) {
    PrintFormField f = make(field, QStringLiteral("cmb") + field, FieldKind::FontFace);
    f.clear = QStringLiteral("");
    f.readNull = QStringLiteral("");
    f.keys = keys;
    return f;
}

PrintFormField sizeField(const QString& field, const QList<int>& sizes, int clear, int read,
                         int entry, KeyFilter keys) {
    PrintFormField f = make(field, QStringLiteral("cmb") + field, FieldKind::FontSize);
    // Sizes are listed as plain digits, the same text a stored whole size is shown with.
    for (int s : sizes) f.items << QString::number(s);
    f.clear = clear;
    f.readNull = read;
    f.readZero = read;
    f.entryEmpty = entry;
    f.keys = keys;
    return f;
}

PrintFormField boldField(const QString& field) {
    PrintFormField f = make(field, QStringLiteral("chk") + field, FieldKind::BoldSwitch);
    // With no readNull, a stored Null leaves the box as the clear step set it.
    f.clear = false;
    return f;
}

PrintFormField printSwitchField(const QString& field) {
    // The capital C is part of the control name; lookups by name compare case.
    PrintFormField f = make(field, QStringLiteral("Chk") + field, FieldKind::PrintSwitch);
    f.clear = true;
    f.readNull = true;
    return f;
}

PrintFormField receiptKindField() {
    PrintFormField f = make(QStringLiteral("領収書番号区分"), QStringLiteral("cmb領収書番号区分"),
                            FieldKind::ReceiptNumberKind);
    f.items = {QStringLiteral("独自番号"), kSlipNumber};
    f.clear = kSlipNumber;
    f.readNull = kSlipNumber;
    f.entryEmpty = kSlipNumber;
    f.keys = KeyFilter::CharactersAndDelete;
    return f;
}

PrintFormField lineColorField() {
    return make(QStringLiteral("白紙罫線色"), QStringLiteral("Pic罫線色"), FieldKind::LineColor);
}

QList<int> sizeRange(int from, int to, int step) {
    QList<int> sizes;
    // Includes `to` only when a step lands on it: 8 to 13 by 2 gives 8, 10, 12. The step must be
    // positive.
    for (int s = from; s <= to; s += step) sizes << s;
    return sizes;
}

}  // namespace rivo::printsettings
