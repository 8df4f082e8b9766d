/*
 * Remembers the number last put into the box and replaces it only while the box still shows
 * exactly that number; typing clears the memory.
 */
#include "core/ui/slipnumberproposal.h"

#include "core/counters.h"
#include "platform/widgets/textbox.h"

namespace rivo::core {

// textEdited fires for the operator's typing but not for setText, so propose() never forgets its
// own number.
SlipNumberProposal::SlipNumberProposal(Context& ctx, widgets::TextBox& box)
    : m_ctx(ctx),
      m_box(box),
      m_typing(QObject::connect(&box, &QLineEdit::textEdited, &box, [this] { forget(); })) {}

// The connection lives as long as the box, and its lambda holds `this`.
SlipNumberProposal::~SlipNumberProposal() { QObject::disconnect(m_typing); }

void SlipNumberProposal::propose() {
    m_proposed = SlipNoCounter(m_ctx, QStringLiteral("売伝番号"), CounterOp::Get);
    m_box.setText(m_proposed);
}

bool SlipNumberProposal::renew() {
    if (m_proposed.isEmpty() || m_box.text() != m_proposed) return false;
    propose();
    return true;
}

}  // namespace rivo::core
