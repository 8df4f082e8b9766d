#pragma once

#include <QEvent>
#include <QObject>
#include <QStringList>

#include "platform/widgets/busypanel.h"

namespace rivo::test {

// Records what a busy panel says each time it comes up or is drawn, so a test can tell that a
// long step showed it, and how far a batch reported itself.
class BusyPanelWatch : public QObject {
public:
    explicit BusyPanelWatch(widgets::BusyPanel* panel) : m_panel(panel) {
        panel->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_panel &&
            (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            const QString text = m_panel->text();
            if (seen.isEmpty() || seen.last() != text) seen << text;
        }
        return false;
    }

private:
    widgets::BusyPanel* m_panel;
};

}  // namespace rivo::test
