/*
 * Owns a band's controls and finds them by name; of two with the same name, the first added wins.
 */
#include "platform/report/section.h"

#include <utility>

namespace rivo::report {

Section::Section(SectionKind kind, QString name, double height)
    : height(height), m_kind(kind), m_name(std::move(name)) {}

Control& Section::add(Control::Kind kind, const QString& name, const QRectF& box) {
    // Each control is allocated on its own, so pointers in m_order stay valid as the vector grows.
    m_controls.push_back(std::make_unique<Control>(kind, name, box));
    m_order.append(m_controls.back().get());
    return *m_controls.back();
}

Control* Section::find(const QString& name) {
    for (Control* c : m_order)
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace rivo::report
