/*
 * Translates between a stored row and what the controls show, without touching any widget.
 * Clearing and reading both change an existing set of shown values, so a field they pass by keeps
 * its present state; registering goes the other way and yields the columns to write. The field's
 * kind decides which member of ShownValue carries the value, and the switches here must agree with
 * each other and with the control class on that.
 */
#include "printsettings/common/printformrows.h"

namespace rivo::printsettings {

namespace {

// An empty text that binds as the empty text, not as Null.
QString nonNull(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The default number format drops trailing zeros, so 11.0 becomes "11" and matches the list entry,
// while 10.5 stays "10.5".
QString sizeText(double size) { return QString::number(size); }

// Shows one of a field's own values (a default of the table).
void show(const PrintFormField& f, const QVariant& value, ShownValue& s) {
    switch (f.kind) {
        case FieldKind::Title:
        case FieldKind::FontFace:
        case FieldKind::ReceiptNumberKind:
            s.text = value.toString();
            break;
        case FieldKind::Offset:
            s.number = value.toLongLong();
            break;
        case FieldKind::FontSize:
            s.text = sizeText(value.toDouble());
            break;
        case FieldKind::BoldSwitch:
        case FieldKind::PrintSwitch:
            s.ticked = value.toBool();
            break;
        case FieldKind::LineColor:
            s.number = value.toLongLong();
            // The swatch and the number carry the same colour; it is the number that gets stored.
            s.swatch = int(value.toLongLong());
            break;
    }
}

// A stored value; sizes of 0 take the read default where the field has one.
void showStored(const PrintFormField& f, const QVariant& v, ShownValue& s) {
    if (f.kind == FieldKind::FontSize) {
        bool ok = false;
        const double size = v.toDouble(&ok);
        // A stored 0 is no usable point size: with a read default of 12 the combo shows "12".
        // Without readZero it would show "0".
        if (ok && size == 0 && f.readZero) return show(f, *f.readZero, s);
        // Stored text that is no number is shown as it stands.
        s.text = ok ? sizeText(size) : v.toString();
        return;
    }
    show(f, v, s);
}

}  // namespace

ShownValues InitialShown(const PrintFormProfile& profile) {
    ShownValues shown;
    for (const PrintFormField& f : profile.fields)
        if (f.kind == FieldKind::LineColor) {
            shown[f.field].number = 0;
            shown[f.field].swatch = 0;
        }
    return shown;
}

void ClearShown(const PrintFormProfile& profile, const QStringList& faces, ShownValues& shown) {
    for (const PrintFormField& f : profile.fields) {
        // Tests whether a default exists, not its value, so a default of 0, false or empty text is
        // still applied.
        if (!f.clear) continue;
        ShownValue& s = shown[f.field];
        if (f.kind == FieldKind::FontFace)
            s.items = faces;
        else if (f.kind == FieldKind::FontSize || f.kind == FieldKind::ReceiptNumberKind)
            s.items = f.items;
        // The list is set beforehand from the installed faces or the field's own sizes; this adds
        // the default as the chosen text.
        show(f, *f.clear, s);
    }
}

void ReadShown(const PrintFormProfile& profile, const QVariantHash& row, ShownValues& shown) {
    QHash<QString, QVariant> byName;
    // Lower-cased keys let a column match its field even when the table spells the name in another
    // case.
    for (auto it = row.begin(); it != row.end(); ++it) byName.insert(it.key().toLower(), *it);
    for (const PrintFormField& f : profile.fields) {
        const auto it = byName.constFind(f.field.toLower());
        if (it == byName.constEnd()) continue;
        const bool isNull = !it->isValid() || it->isNull();
        // Null without a default of its own keeps what is shown, which after a clear is the
        // cleared value.
        if (isNull && !f.readNull) continue;
        ShownValue& s = shown[f.field];
        if (isNull)
            show(f, *f.readNull, s);
        else
            showStored(f, *it, s);
    }
}

db::FieldValues EntryFields(const PrintFormProfile& profile, const ShownValues& shown) {
    // The code leads the list, so the written row is tied to this profile whatever the controls
    // show.
    db::FieldValues values{{QStringLiteral("型番"), profile.code}};
    for (const PrintFormField& f : profile.fields) {
        const ShownValue s = shown.value(f.field);
        QVariant v;
        switch (f.kind) {
            case FieldKind::Title:
                v = nonNull(s.text);
                break;
            case FieldKind::Offset:
            case FieldKind::LineColor:
                // A number of 0 counts as filled in; the empty value is used only when the box
                // holds nothing.
                v = s.number ? QVariant(*s.number) : f.entryEmpty;
                break;
            case FieldKind::FontFace:
                if (!s.text.isEmpty()) v = s.text;
                // Otherwise v stays invalid, which stores Null.
                break;
            case FieldKind::ReceiptNumberKind:
                v = s.text.isEmpty() ? f.entryEmpty : QVariant(s.text);
                break;
            case FieldKind::FontSize: {
                const QString text = s.text.trimmed();
                if (text.isEmpty()) {
                    v = f.entryEmpty;
                    break;
                }
                bool ok = false;
                const double size = text.toDouble(&ok);
                // Continues the field loop, not just the switch, so no value is appended and the
                // stored column is left alone.
                if (!ok) continue;
                v = size;
                break;
            }
            case FieldKind::BoldSwitch:
            case FieldKind::PrintSwitch:
                // Switches are written as 1 or 0, but reading goes through toBool, so a stored -1
                // also shows as ticked.
                v = s.ticked ? 1 : 0;
                break;
        }
        values.append({f.field, v});
    }
    return values;
}

}  // namespace rivo::printsettings
