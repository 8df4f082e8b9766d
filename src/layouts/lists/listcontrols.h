#pragma once

#include <QDate>
#include <QRectF>
#include <QString>

#include "platform/report/control.h"
#include "platform/report/section.h"

namespace rivo::core {
class Context;
}

namespace rivo::layouts {

// The controls the list layouts are given from: texts in ＭＳ Ｐ明朝 by default, boxes in
// twips from the section's top-left corner.
inline const QString kListFace = QStringLiteral("ＭＳ Ｐ明朝");

report::Control& ListText(report::Section& s, report::Control::Kind kind, const QString& name,
                          const QRectF& box, double size,
                          report::Align align = report::Align::Left);
report::Control& ListLabel(report::Section& s, const QString& name, const QString& caption,
                           const QRectF& box, double size,
                           report::Align align = report::Align::Left);
// A field bound to `field` of the line source.
report::Control& ListField(report::Section& s, const QString& name, const QString& field,
                           const QRectF& box, double size, bool bold = false);
// A rule from (x1, y1) to (x2, y2).
void ListRule(report::Section& s, const QString& name, double x1, double y1, double x2, double y2);

// The date of a sales-list line as the list query wrote it ("yyyy/mm/dd" or "gee/mm/dd");
// invalid for an empty or unreadable text.
QDate ListLineDate(const QString& text);

// Today as the customer lists print it: "yyyy/mm/dd" under the Western setting, else
// "gee/mm/dd" (H12/05/03).
QString ShortPrintDate(core::Context& ctx);
// A period date of the list headers in the same form; empty for an empty or unreadable text.
QString ShortPrintDate(core::Context& ctx, const QString& dateText);

}  // namespace rivo::layouts
