/*
 * Turns design tables into report controls, added to a section in table order. AddFields builds
 * its text fields directly, while the tables of labels and lines go through AddLabel and AddLine,
 * which return the new control so that a caller can adjust it further.
 */
#include "layouts/frame/fielddesign.h"

namespace rivo::layouts {

using report::Control;

void AddFields(report::Section& section, const QString& face,
               const std::vector<FieldDesign>& fields) {
    for (const FieldDesign& f : fields) {
        Control& c = section.add(Control::Kind::Field, QString::fromUtf16(f.name),
                                 {f.left, f.top, f.width, f.height});
        c.font = {face, f.size, false};
        c.align = f.align;
        // A table row that names no column leaves this empty, as the header fields do whose text
        // the layout sets while formatting.
        c.dataField = QString::fromUtf16(f.dataField);
        c.outputFormat = QString::fromUtf16(f.format);
    }
}

Control& AddLabel(report::Section& section, const QString& name, const QRectF& box,
                  const QString& text, const report::FontStyle& font, report::Align align) {
    Control& c = section.add(Control::Kind::Label, name, box);
    c.text = text;
    c.font = font;
    c.align = align;
    return c;
}

// From (300, 0) to (100, 200) the box is 200 high and -200 wide. It must stay unnormalised: turned
// into a positive width, the stroke would fall to the right instead.
Control& AddLine(report::Section& section, const QString& name, double x1, double y1, double x2,
                 double y2, double weight) {
    // A line runs from its box's top-left to its bottom-right corner; a box of negative width
    // draws the rising stroke of a slash.
    Control& c = section.add(Control::Kind::Line, name, QRectF(x1, y1, x2 - x1, y2 - y1));
    c.lineWeight = weight;
    return c;
}

void AddLabels(report::Section& section, const report::FontStyle& font, report::Align align,
               std::initializer_list<LabelDesign> labels) {
    for (const LabelDesign& l : labels)
        AddLabel(section, QString::fromUtf16(l.name), l.box, QString::fromUtf16(l.text), font,
                 align);
}

void AddLines(report::Section& section, std::initializer_list<LineDesign> lines) {
    for (const LineDesign& l : lines)
        AddLine(section, QString::fromUtf16(l.name), l.x1, l.y1, l.x2, l.y2);
}

}  // namespace rivo::layouts
