#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/drawitem.h"

namespace rivo::report {
class Control;
class Section;
}  // namespace rivo::report

namespace rivo::layouts {

// One text field of a form's design: name, box in twips, size, alignment, the column it is
// bound to and its output format. The forms list their fields as tables of these.
struct FieldDesign {
    const char16_t* name;
    double left, top, width, height;
    double size;
    report::Align align;
    const char16_t* dataField = u"";
    const char16_t* format = u"";
};

// Adds the fields to the section in the given face, normal weight.
void AddFields(report::Section& section, const QString& face, const QList<FieldDesign>& fields);

// Adds a fixed caption.
report::Control& AddLabel(report::Section& section, const QString& name, const QRectF& box,
                          const QString& caption, const report::FontStyle& font,
                          report::Align align = report::Align::Left);

}  // namespace rivo::layouts
