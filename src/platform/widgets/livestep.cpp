#include "platform/widgets/livestep.h"

#include <QApplication>
#include <QPushButton>

namespace rivo::widgets {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

LiveStep::LiveStep(BusyPanel& panel, const QString& text)
    : m_panel(panel), m_showing(panel, text, false) {
    m_panel.setCancellable(true);
    connect(m_panel.cancelButton(), &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        m_panel.cancelButton()->setEnabled(false);
    });
    // Shown at once; a press made already is kept and read at the step's first pulse.
    (void)pulse(m_panel.text());
}

LiveStep::~LiveStep() {
    disconnect(m_panel.cancelButton(), nullptr, this, nullptr);
    m_panel.setCancellable(false);
}

bool LiveStep::pulse(const QString& text) {
    m_panel.setText(text);
    // Input is held back only here: a message box the step shows takes its answer as usual.
    qApp->installEventFilter(this);
    QApplication::processEvents();
    qApp->removeEventFilter(this);
    return !m_cancelled;
}

bool LiveStep::eventFilter(QObject* watched, QEvent* event) {
    // Windows hand input on to their widgets, where it is sorted out.
    if (watched->isWindowType()) return false;
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return isInput(event->type()) && watched != m_panel.cancelButton();
}

}  // namespace rivo::widgets
