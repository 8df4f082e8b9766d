#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/report/section.h"

namespace rivo::layouts {

// One text field of a layout design, as the design tables give it: position and size in
// twips, font size in points, alignment, the bound column and the output format.
struct FieldDesign {
    const char16_t* name;
    double left, top, width, height;
    double size;
    report::Align align = report::Align::Left;
    const char16_t* dataField = u"";
    const char16_t* format = u"";
};

// Adds the fields to the section in the given face, normal weight.
void AddFields(report::Section& section, const QString& face,
               const std::vector<FieldDesign>& fields);

// Adds a caption.
report::Control& AddLabel(report::Section& section, const QString& name, const QRectF& box,
                          const QString& text, const report::FontStyle& font,
                          report::Align align = report::Align::Left);

// Adds a line from (x1, y1) to (x2, y2).
report::Control& AddLine(report::Section& section, const QString& name, double x1, double y1,
                         double x2, double y2, double weight = 1);

// One caption of a design table.
struct LabelDesign {
    const char16_t* name;
    QRectF box;
    const char16_t* text;
};

// Adds the captions in one font and alignment.
void AddLabels(report::Section& section, const report::FontStyle& font, report::Align align,
               std::initializer_list<LabelDesign> labels);

// One rule of a design table, from (x1, y1) to (x2, y2).
struct LineDesign {
    const char16_t* name;
    double x1, y1, x2, y2;
};

// Adds the rules at the default weight.
void AddLines(report::Section& section, std::initializer_list<LineDesign> lines);

}  // namespace rivo::layouts
