#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace rivo::printsettings {

// How a field is shown and stored; the kind decides the control and the storage rules.
enum class FieldKind {
    Title,              // text box, stores its text (an empty box the empty text)
    Offset,             // number box of twips
    FontFace,           // combo of the installed faces; an empty text stores Null
    FontSize,           // combo of point sizes, stored as numbers
    BoldSwitch,         // check box
    PrintSwitch,        // check box
    ReceiptNumberKind,  // combo of "独自番号" and "売上伝票"
    LineColor,          // colour swatch with a hidden number box
};

// Which typing a combo takes: all of it, no characters (Delete still works), or none.
enum class KeyFilter { None, Characters, CharactersAndDelete };

// One edited column of "印刷フォーム" and the control that carries it. A step whose value is
// nullopt leaves the control as it shows.
struct PrintFormField {
    QString field;
    QString control;
    FieldKind kind = FieldKind::Title;
    std::optional<QVariant> clear;     // what the clear step shows
    std::optional<QVariant> readNull;  // what a stored Null shows
    std::optional<QVariant> readZero;  // sizes: what a stored 0 shows
    QVariant entryEmpty;               // written for an empty control; invalid means Null
    QStringList items;                 // the list a combo is filled with on clear
    KeyFilter keys = KeyFilter::None;
    bool visible = true;
};

// The fields as the dialogs' tables give them; the control is named after the field.
PrintFormField titleField(const QString& field, const QString& defaultTitle);
// LM and TM: an empty box is written as its own empty value.
PrintFormField marginField(const QString& field);
// T1 … TM3: an empty box stores 0.
PrintFormField offsetField(const QString& field);
PrintFormField faceField(const QString& field, KeyFilter keys);
// A size with its list and its three defaults; a stored 0 shows the read default.
PrintFormField sizeField(const QString& field, const QList<int>& sizes, int clear, int read,
                         int entry, KeyFilter keys);
PrintFormField boldField(const QString& field);
PrintFormField printSwitchField(const QString& field);
PrintFormField receiptKindField();
PrintFormField lineColorField();

// Sizes `from` to `to` in steps of `step`.
QList<int> sizeRange(int from, int to, int step = 1);

}  // namespace rivo::printsettings
