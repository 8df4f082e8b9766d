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

Control& AddLine(report::Section& section, const QString& name, double x1, double y1, double x2,
                 double y2, double weight) {
    // A line runs from its box's top-left to its bottom-right corner; a box of negative width
    // draws the rising stroke of a slash.
    Control& c = section.add(Control::Kind::Line, name, QRectF(x1, y1, x2 - x1, y2 - y1));
    c.lineWeight = weight;
    return c;
}

}  // namespace rivo::layouts
