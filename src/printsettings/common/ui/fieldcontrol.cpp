/*
 * Creates the widget for a field's kind and converts between that widget and a ShownValue. Both
 * directions find the widget's type by cast and use only the matching member, leaving the rest at
 * their defaults. The line colour is the exception with two widgets: a visible swatch and a hidden
 * number box, which have to be set together because the number is what gets registered. The
 * widgets belong to their Qt parent; this class merely points to them.
 */
#include "printsettings/common/ui/fieldcontrol.h"

#include <QCheckBox>

#include "platform/types/money.h"
#include "platform/widgets/colorswatch.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"

namespace rivo::printsettings {

namespace {

constexpr int kTitleLength = 50;  // characters of the stored title field

widgets::NumberBox* numberBox(qint64 min, qint64 max, QWidget* parent) {
    auto* box = new widgets::NumberBox(parent);
    // The limits are whole numbers passed as whole yen, because the box works in Money; here they
    // stand for twips or a colour.
    box->setRange(Money::fromYen(min), Money::fromYen(max));
    box->setDisplayPattern(QStringLiteral("####0"));
    return box;
}

widgets::ComboBox* combo(const PrintFormField& f, QWidget* parent) {
    auto* c = new widgets::ComboBox(parent);
    // Any filter blocks typed characters, but only CharactersAndDelete blocks Delete too, so with
    // Characters the operator can still empty the combo.
    c->setSwallowCharacters(f.keys != KeyFilter::None);
    c->setSwallowDelete(f.keys == KeyFilter::CharactersAndDelete);
    // A size the operator may type is a number: text in a size column would print as 0.
    c->setDigitsOnly(f.kind == FieldKind::FontSize && f.keys == KeyFilter::None);
    c->setMaxVisibleItems(12);
    return c;
}

}  // namespace

FieldControl::FieldControl(const PrintFormField& field, QWidget* parent) : m_field(field) {
    switch (field.kind) {
        case FieldKind::Title: {
            auto* box = new widgets::TextBox(parent);
            box->setMaxLength(kTitleLength, widgets::TextBox::LimitUnit::Characters);
            m_widget = box;
            break;
        }
        case FieldKind::Offset:
            m_widget = numberBox(-99999, 99999, parent);
            break;
        case FieldKind::FontFace:
        case FieldKind::FontSize:
        case FieldKind::ReceiptNumberKind:
            m_widget = combo(field, parent);
            break;
        case FieldKind::BoldSwitch:
        case FieldKind::PrintSwitch:
            m_widget = new QCheckBox(parent);
            break;
        case FieldKind::LineColor:
            m_swatch = new widgets::ColorSwatch(parent);
            m_swatch->setToolTip(QStringLiteral("ここをダブルクリックして色を指定"));
            // The swatch is the widget the panel places, so the casts to NumberBox on m_widget do
            // not match this kind; the number box is handled through m_swatch instead.
            m_widget = m_swatch;
            // The largest colour, 0xFFFFFF or 16777215, fits well inside this range.
            m_colorNumber = numberBox(0, 999999999, parent);
            m_colorNumber->setObjectName(QStringLiteral("num白紙罫線色"));
            m_colorNumber->hide();
            // Black until a colour is read or picked: the window colour would store near-white
            // rules.
            m_colorNumber->setValue(0);
            break;
    }
    // The dialog finds controls by this name when it sets the tab order.
    m_widget->setObjectName(field.control);
    m_widget->setVisible(field.visible);
}

ShownValue FieldControl::shown() const {
    ShownValue s;
    if (auto* box = qobject_cast<widgets::TextBox*>(m_widget)) s.text = box->text();
    if (auto* box = qobject_cast<widgets::NumberBox*>(m_widget))
        if (box->value()) s.number = box->wholeValue();
    if (auto* c = qobject_cast<widgets::ComboBox*>(m_widget)) {
        s.text = c->text();
        // The list is carried along with the text, so values taken here and shown again later do
        // not empty the combo.
        for (int i = 0; i < c->count(); ++i) s.items << c->itemText(i);
    }
    if (auto* check = qobject_cast<QCheckBox*>(m_widget)) s.ticked = check->isChecked();
    if (m_swatch) {
        s.swatch = m_swatch->colorNumber();
        // Read from the number box and not from the swatch, so the swatch's colour alone never
        // becomes the stored one.
        if (m_colorNumber->value()) s.number = m_colorNumber->wholeValue();
    }
    return s;
}

void FieldControl::show(const ShownValue& value) {
    if (auto* box = qobject_cast<widgets::TextBox*>(m_widget)) box->setText(value.text);
    if (auto* box = qobject_cast<widgets::NumberBox*>(m_widget)) {
        if (value.number)
            box->setValue(std::int64_t(*value.number));
        else
            box->clearValue();
    }
    if (auto* c = qobject_cast<widgets::ComboBox*>(m_widget)) {
        QStringList listed;
        for (int i = 0; i < c->count(); ++i) listed << c->itemText(i);
        // Reading a row usually changes only the text, so an unchanged list is not refilled.
        if (listed != value.items) c->setItems(value.items);
        // Set after the list, so the given text stands whatever the refill did to it.
        c->setText(value.text);
    }
    if (auto* check = qobject_cast<QCheckBox*>(m_widget)) check->setChecked(value.ticked);
    if (m_swatch) {
        // Unlike an offset box, which nullopt empties, the swatch and its number keep what they
        // have when no value is given.
        if (value.swatch) m_swatch->setColorNumber(*value.swatch);
        if (value.number) m_colorNumber->setValue(std::int64_t(*value.number));
    }
}

// Only for a line colour field; for other kinds both pointers are null.
void FieldControl::pickColor(int bgr) {
    m_swatch->setColorNumber(bgr);
    m_colorNumber->setValue(std::int64_t(bgr));
}

}  // namespace rivo::printsettings
