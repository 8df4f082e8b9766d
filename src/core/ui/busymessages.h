#pragma once

#include <utility>

#include "core/messages/messagesink.h"
#include "platform/widgets/busypanel.h"

namespace rivo::core {

class Context;

// While a step runs under a busy panel, stands in for the context's message sink: the panel
// is hidden before any message (a refusal, a failure, the completion) is shown, so no message
// box ever stands beside a "登録中です" that is over. The panel stays hidden for the rest of
// the step.
class BusyMessages : public MessageSink {
public:
    BusyMessages(Context& ctx, widgets::BusyPanel& panel);
    ~BusyMessages() override;
    BusyMessages(const BusyMessages&) = delete;
    BusyMessages& operator=(const BusyMessages&) = delete;

    [[nodiscard]] bool show(const Message& message) override;

private:
    Context& m_ctx;
    widgets::BusyPanel& m_panel;
    MessageSink* m_sink;
};

// Runs a long step under a screen's busy panel (shown with `text`, hidden afterwards); the
// messages the step shows come after the panel has gone.
template <class Step>
auto RunBusy(Context& ctx, widgets::BusyPanel& panel, const QString& text, Step&& step) {
    const BusyMessages messages(ctx, panel);
    return panel.run(std::forward<Step>(step), text);
}

}  // namespace rivo::core
