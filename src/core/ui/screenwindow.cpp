/*
 * The base window of the screens: it fixes the size to one panel, forwards the navigation buttons
 * to the shared functions and guards unregistered entries. Derived screens register their controls
 * with watchEntries(); each close then passes through closeEvent(), which asks when a watch
 * reports a change. The navigation functions may ask earlier through the same confirmClose().
 */
#include "core/ui/screenwindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "core/context.h"
#include "core/messages/defaultanswersink.h"
#include "core/messages/messagesink.h"
#include "core/ui/appshell.h"
#include "core/ui/entrywatch.h"
#include "core/ui/navigation.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/twips.h"

namespace rivo::core {

ScreenWindow::ScreenWindow(AppShell& shell, const QString& name, const QString& caption,
                           int widthTwips, int heightTwips)
    : QWidget(nullptr),
      m_shell(shell),
      m_panel(new widgets::Frame3D(this)),
      m_keys(new widgets::KeyPreview(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    // CustomizeWindowHint drops the default title bar buttons, so the wanted ones are listed;
    // there is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    m_panel->setTwipsGeometry(0, 0, widthTwips, heightTwips);
    paintPanel(m_panel);
    setFixedSize(m_panel->size());
}

widgets::BusyPanel* ScreenWindow::addBusyPanel(const QString& text, int widthTwips,
                                               int heightTwips) {
    auto* busy = new widgets::BusyPanel(text, m_panel);
    busy->resize(widgets::px(widthTwips), widgets::px(heightTwips));
    // Centring needs the final size, so the resize comes first.
    busy->move((m_panel->width() - busy->width()) / 2, (m_panel->height() - busy->height()) / 2);
    paintPanel(busy);
    return busy;
}

void ScreenWindow::goBack() { GoBack(m_shell, this); }

void ScreenWindow::goToMenu() { GoToMenu(m_shell, this); }

void ScreenWindow::closeScreen() { CloseScreen(m_shell, this); }

void ScreenWindow::showHint(const QString& buttonName) { ShowHint(m_shell, this, buttonName); }

EntryWatch* ScreenWindow::watchEntries(QWidget* controls) {
    m_entries.append(new EntryWatch(controls));
    return m_entries.last();
}

void ScreenWindow::entriesSettled() {
    // Settles every watch of the screen; to settle one part alone, reset the watch that
    // watchEntries() returned for it.
    for (EntryWatch* watch : m_entries) watch->reset();
}

bool ScreenWindow::hasUnregisteredEntries() const {
    for (const EntryWatch* watch : m_entries)
        if (watch->changed()) return true;
    return false;
}

bool ScreenWindow::confirmClose() {
    if (!hasUnregisteredEntries()) return true;
    Message ask;
    ask.category = QStringLiteral("その他");
    ask.kind = QStringLiteral("終了確認");
    ask.text = QStringLiteral("登録されていない入力があります。入力を破棄して閉じますか");
    ask.title = windowTitle();
    ask.style = MessageStyle::AskNoFirst;
    MessageSink& sink = m_shell.ctx.messages ? *m_shell.ctx.messages : defaultMessageSink();
    if (!sink.show(ask)) return false;
    // Once the operator has agreed, the watches are reset, so the closeEvent() that follows a
    // question from GoBack() or CloseScreen() finds nothing changed and does not ask again.
    entriesSettled();
    return true;
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool ScreenWindow::event(QEvent* event) {
    // The base class handles the event first, so activated() runs after Qt's own handling, and its
    // work does not alter the result returned.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) activated();
    return handled;
}

}  // namespace rivo::core
