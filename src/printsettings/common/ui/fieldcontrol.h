#pragma once

#include <QWidget>

#include "printsettings/common/printformfield.h"
#include "printsettings/common/shownvalue.h"

namespace rivo::widgets {
class ColorSwatch;
class NumberBox;
}  // namespace rivo::widgets

namespace rivo::printsettings {

// The control of one field, made by its kind, and the translation between it and the
// ShownValue the row logic works on.
class FieldControl {
public:
    FieldControl(const PrintFormField& field, QWidget* parent);

    const PrintFormField& field() const { return m_field; }
    // The control the panel places (the swatch for the ruled-line colour).
    QWidget* widget() const { return m_widget; }
    // The hidden number box behind the swatch; nullptr for other kinds.
    widgets::NumberBox* colorNumber() const { return m_colorNumber; }

    ShownValue shown() const;
    void show(const ShownValue& value);
    // Sets the colour that the picker chose (swatch and number box).
    void pickColor(int bgr);

private:
    PrintFormField m_field;
    QWidget* m_widget = nullptr;
    widgets::ColorSwatch* m_swatch = nullptr;
    widgets::NumberBox* m_colorNumber = nullptr;
};

}  // namespace rivo::printsettings
