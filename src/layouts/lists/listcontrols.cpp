/*
 * Builds the controls of the list layouts and turns dates into the texts they print. Labels and
 * fields both go through one text builder that sets face, size and alignment, and callers then
 * adjust the control it returns. The print date helpers read the era setting from the context at
 * each call, so the layouts need not choose the form themselves.
 */
#include "layouts/lists/listcontrols.h"

#include "core/context.h"
#include "core/datetext.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

using report::Control;

Control& ListText(report::Section& s, Control::Kind kind, const QString& name, const QRectF& box,
                  double size, report::Align align) {
    Control& c = s.add(kind, name, box);
    c.font = {kListFace, size, false};
    c.align = align;
    return c;
}

Control& ListLabel(report::Section& s, const QString& name, const QString& caption,
                   const QRectF& box, double size, report::Align align) {
    Control& c = ListText(s, Control::Kind::Label, name, box, size, align);
    c.text = caption;
    return c;
}

Control& ListField(report::Section& s, const QString& name, const QString& field, const QRectF& box,
                   double size, bool bold) {
    Control& c = ListText(s, Control::Kind::Field, name, box, size);
    c.dataField = field;
    // ListText replaces the whole font with a plain one, so bold has to be set after it.
    c.font.bold = bold;
    return c;
}

void ListRule(report::Section& s, const QString& name, double x1, double y1, double x2, double y2) {
    // The two points may share a coordinate: (4840, 915) to (4840, 1260) becomes a box of width 0
    // and height 345.
    s.add(Control::Kind::Line, name, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

// The Western form is tried first, and the first form that parses decides the date.
QDate ListLineDate(const QString& text) {
    for (const QString& format : {QStringLiteral("yyyy/mm/dd"), QStringLiteral("gee/mm/dd")})
        if (const auto date = text::parseDate(text, format)) return *date;
    return {};
}

namespace {

QString shortFormat(const core::Context& ctx) {
    return text::isWesternEra(ctx.settings.EraDisplaySetting) ? QStringLiteral("yyyy/mm/dd")
                                                              : QStringLiteral("gee/mm/dd");
}

}  // namespace

QString ShortPrintDate(core::Context& ctx) {
    return text::formatDate(ctx.today(), shortFormat(ctx));
}

QString ShortPrintDate(core::Context& ctx, const QString& dateText) {
    const std::optional<QDate> d = core::parseDateText(dateText);
    return d ? text::formatDate(*d, shortFormat(ctx)) : QString();
}

}  // namespace rivo::layouts
