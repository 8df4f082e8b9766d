#pragma once

#include <QObject>

#include "platform/widgets/busypanel.h"

namespace rivo::widgets {

// Keeps the program alive while a long step runs on the window thread, and lets the operator
// stop it. While it lives the busy panel shows with its cancel button; each pulse() lets the
// windows paint and the timers run, and passes on input to that button alone: other clicks,
// keys and the closing of windows are dropped (not kept for after the step).
class LiveStep : public QObject {
    Q_OBJECT
public:
    LiveStep(BusyPanel& panel, const QString& text);
    ~LiveStep() override;

    // Shows `text` on the panel and lets the window system run; false once the cancel button
    // was pressed.
    [[nodiscard]] bool pulse(const QString& text);
    [[nodiscard]] bool cancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BusyPanel& m_panel;
    BusyPanel::Showing m_showing;
    bool m_cancelled = false;
};

}  // namespace rivo::widgets
