#pragma once

#include <utility>

#include "core/messages/messagesink.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/livestep.h"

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

// As RunBusy, for a step the operator may stop with the panel's cancel button (LiveStep).
// `step` is handed a pulse, a function of the panel's text that keeps the windows alive and
// returns false once the operator asked to stop; the step calls it often.
template <class Step>
auto RunCancellable(Context& ctx, widgets::BusyPanel& panel, const QString& text, Step&& step) {
    const BusyMessages messages(ctx, panel);
    widgets::LiveStep live(panel, text);
    return step([&live](const QString& shown) { return live.pulse(shown); });
}

}  // namespace rivo::core
