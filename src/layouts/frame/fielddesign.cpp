#include "layouts/frame/fielddesign.h"

#include "platform/report/section.h"

namespace rivo::layouts {

using report::Control;

void AddFields(report::Section& section, const QString& face, const QList<FieldDesign>& fields) {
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
                  const QString& caption, const report::FontStyle& font, report::Align align) {
    Control& c = section.add(Control::Kind::Label, name, box);
    c.text = caption;
    c.font = font;
    c.align = align;
    return c;
}

}  // namespace rivo::layouts
