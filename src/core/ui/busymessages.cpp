/*
 * Swaps itself in as the context's message sink and restores the earlier one on destruction, so
 * nested instances must unwind in reverse order.
 */
#include "core/ui/busymessages.h"

#include "core/context.h"

namespace rivo::core {

BusyMessages::BusyMessages(Context& ctx, widgets::BusyPanel& panel)
    : m_ctx(ctx), m_panel(panel), m_sink(ctx.messages) {
    m_ctx.messages = this;
}

BusyMessages::~BusyMessages() { m_ctx.messages = m_sink; }

bool BusyMessages::show(const Message& message) {
    m_panel.hide();
    return m_sink && m_sink->show(message);
}

}  // namespace rivo::core
