#include "support/xinput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress
#undef KeyRelease

namespace rivo::test {

Keys& Keys::operator<<(const QString& text) {
    for (QChar ch : text) m_keys.append({Qt::Key_unknown, {}, ch});
    return *this;
}

Keys& Keys::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_keys.append({key, modifiers, {}});
    return *this;
}

Keys Keys::repeated(int times) const {
    Keys all;
    for (int i = 0; i < times; ++i) all.m_keys += m_keys;
    return all;
}

namespace {

constexpr int kWaitMs = 30000;
// Marks the end of a burst: the program has handled every key sent before it once it sees this.
constexpr KeySym kSentinel = XK_F35;
constexpr Qt::Key kSentinelKey = Qt::Key_F35;

KeySym keySymOf(Qt::Key key) {
    static const QHash<int, KeySym> named = {
        {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter},      {Qt::Key_Tab, XK_Tab},
        {Qt::Key_Escape, XK_Escape}, {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_Delete, XK_Delete},
        {Qt::Key_Insert, XK_Insert}, {Qt::Key_Left, XK_Left},           {Qt::Key_Right, XK_Right},
        {Qt::Key_Up, XK_Up},         {Qt::Key_Down, XK_Down},           {Qt::Key_Home, XK_Home},
        {Qt::Key_End, XK_End},       {Qt::Key_PageUp, XK_Prior},        {Qt::Key_PageDown, XK_Next},
        {Qt::Key_Space, XK_space},
    };
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return XK_F1 + (key - Qt::Key_F1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + (key - Qt::Key_0);
    return named.value(key, NoSymbol);
}

KeySym keySymOf(QChar ch) {
    const uint u = ch.unicode();
    if ((u >= 0x20 && u <= 0x7e) || (u >= 0xa0 && u <= 0xff)) return u;
    return 0x01000000 | u;
}

// The harness's own connection to the server: the keyboard as it stands, and the spare key
// codes that carry characters the keyboard lacks.
class XKeyboard {
public:
    static XKeyboard& get() {
        static XKeyboard keyboard;
        return keyboard;
    }
    Display* display() const { return m_display; }

    // The code and shift state that type `sym`; code 0 when it is not on the keyboard.
    std::pair<KeyCode, bool> find(KeySym sym) const {
        if (m_placed.contains(sym)) return {m_placed.value(sym), false};
        const KeyCode code = XKeysymToKeycode(m_display, sym);
        if (code == 0) return {0, false};
        if (XkbKeycodeToKeysym(m_display, code, 0, 0) == sym) return {code, false};
        if (XkbKeycodeToKeysym(m_display, code, 0, 1) == sym) return {code, true};
        return {0, false};
    }

    // Puts `syms` on spare codes; true when the keyboard changed.
    bool place(const QList<KeySym>& syms) {
        QList<KeySym> needed;
        for (KeySym sym : syms)
            if (find(sym).first == 0 && !needed.contains(sym)) needed.append(sym);
        if (needed.size() > m_spare.size()) {
            ADD_FAILURE() << "more distinct characters in one burst than spare key codes";
            return false;
        }
        for (KeySym sym : needed) {
            // Codes are handed out in turn, passing over those that carry a character of `syms`.
            KeyCode code;
            do code = m_spare.at(m_next++ % m_spare.size());
            while (syms.contains(m_placed.key(code, NoSymbol)));
            m_placed.remove(m_placed.key(code, NoSymbol));
            map(code, sym);
        }
        XSync(m_display, False);
        return !needed.isEmpty();
    }

    void tap(KeyCode code, bool shift, Qt::KeyboardModifiers modifiers) {
        QList<KeyCode> held;
        if (shift || modifiers & Qt::ShiftModifier) held << XKeysymToKeycode(m_display, XK_Shift_L);
        if (modifiers & Qt::ControlModifier) held << XKeysymToKeycode(m_display, XK_Control_L);
        if (modifiers & Qt::AltModifier) held << XKeysymToKeycode(m_display, XK_Alt_L);
        for (KeyCode m : held) XTestFakeKeyEvent(m_display, m, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        for (auto m = held.rbegin(); m != held.rend(); ++m)
            XTestFakeKeyEvent(m_display, *m, False, CurrentTime);
    }

private:
    XKeyboard() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display) return;
        int first, last, perCode;
        XDisplayKeycodes(m_display, &first, &last);
        KeySym* syms = XGetKeyboardMapping(m_display, first, last - first + 1, &perCode);
        for (int code = first; code <= last; ++code) {
            bool empty = true;
            for (int i = 0; i < perCode; ++i)
                empty = empty && syms[(code - first) * perCode + i] == NoSymbol;
            if (empty) m_spare.append(KeyCode(code));
        }
        XFree(syms);
        if (!m_spare.isEmpty()) map(m_spare.takeLast(), kSentinel);
        XSync(m_display, False);
    }

    void map(KeyCode code, KeySym sym) {
        XChangeKeyboardMapping(m_display, code, 1, &sym, 1);
        m_placed.insert(sym, code);
    }

    Display* m_display;
    QList<KeyCode> m_spare;
    QHash<KeySym, KeyCode> m_placed;
    int m_next = 0;
};

// Sees the sentinel key go by at the application, before any window does, and swallows it.
class SentinelWatch : public QObject {
public:
    static SentinelWatch& get() {
        static SentinelWatch* watch = [] {
            auto* w = new SentinelWatch;
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() != kSentinelKey) return false;
        if (type == QEvent::KeyRelease) ++seen;
        return true;
    }
};

// Sees a mouse button released on a window of the program.
class ReleaseWatch : public QObject {
public:
    bool released = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) released = true;
        return false;
    }
};

// Lets what the handled input posted for later (zero-time timers, deferred deletes) run.
void drain() {
    for (int round = 0; round < 2; ++round) {
        bool ran = false;
        QTimer::singleShot(0, qApp, [&ran] { ran = true; });
        EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, kWaitMs));
    }
}

bool anyWindowShown() {
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) return true;
    return false;
}

// Sends the sentinel after what went before and waits until the program has handled it.
void waitUntilHandled() {
    XKeyboard& keyboard = XKeyboard::get();
    SentinelWatch& watch = SentinelWatch::get();
    const int expected = watch.seen + 1;
    QElapsedTimer waited;
    waited.start();
    bool send = true;
    QPointer<QWindow> target;
    while (watch.seen < expected) {
        if (send) {
            target = QGuiApplication::focusWindow();
            keyboard.tap(keyboard.find(kSentinel).first, false, {});
            XSync(keyboard.display(), False);
        }
        if (QTest::qWaitFor([&] { return watch.seen >= expected; }, 200)) break;
        // A key sent to a window that an earlier key closed is dropped with that window, the
        // sentinel too: a new one goes to whatever holds the focus now. With no window of the
        // program left on screen nothing more can reach it.
        if (!anyWindowShown()) break;
        send = !target || !target->isVisible();
        if (waited.elapsed() > kWaitMs) {
            ADD_FAILURE() << "the keys did not reach the program: no window of it holds the focus";
            break;
        }
    }
    drain();
}

}  // namespace

void prepareKeyboard() { XKeyboard::get(); }

namespace {

// Sends `keys` through the server with no pause; false when one has no key.
bool sendKeys(const Keys& keys) {
    XKeyboard& keyboard = XKeyboard::get();
    QList<KeySym> syms;
    for (const Keys::Key& k : keys.keys()) {
        const KeySym sym = k.key == Qt::Key_unknown ? keySymOf(k.ch) : keySymOf(k.key);
        if (sym == NoSymbol) {
            ADD_FAILURE() << "no key for " << k.key;
            return false;
        }
        syms.append(sym);
    }
    // The program must read a changed keyboard before the first key that needs it.
    if (keyboard.place(syms)) waitUntilHandled();
    for (int i = 0; i < syms.size(); ++i) {
        const auto [code, shift] = keyboard.find(syms.at(i));
        keyboard.tap(code, shift, keys.keys().at(i).modifiers);
    }
    XFlush(keyboard.display());
    return true;
}

}  // namespace

namespace {

// Runs `open`, which opens a modal dialog; the dialog runs its own event loop inside the
// opening key's or click's handling, and `inDialog` runs there once the dialog has the focus.
void throughDialog(const std::function<bool()>& open,
                   const std::function<void(QWidget&)>& inDialog) {
    ASSERT_NE(XKeyboard::get().display(), nullptr) << "no X display";
    QPointer<QWidget> owner = QApplication::activeWindow();
    bool worked = false;
    QPointer<QWidget> dialog;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (worked || !modal || !modal->isActiveWindow()) return;
        poll.stop();
        dialog = modal;
        inDialog(*modal);
        worked = true;
    });
    poll.start();
    if (!open()) return;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return worked && !(dialog && dialog->isVisible()); }, kWaitMs))
        << "no modal dialog came up and closed";
    poll.stop();
    // Keys sent next must find the window below holding the focus again.
    if (owner) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
    }
    waitUntilHandled();
}

}  // namespace

void typeAheadIntoDialog(const Keys& keys, const std::function<void(QWidget&)>& inDialog) {
    throughDialog([&] { return sendKeys(keys); }, inDialog);
}

void clickIntoDialog(QWidget* widget, QPoint pos, const std::function<void(QWidget&)>& inDialog) {
    throughDialog(
        [&] {
            clickAt(widget, pos, Qt::LeftButton);
            return true;
        },
        inDialog);
}

void typeAhead(const Keys& keys) {
    ASSERT_NE(XKeyboard::get().display(), nullptr) << "no X display";
    if (sendKeys(keys)) waitUntilHandled();
}

void clickAt(QWidget* widget, QPoint pos, Qt::MouseButton button) {
    Display* display = XKeyboard::get().display();
    ASSERT_NE(display, nullptr) << "no X display";
    // Where the server has the window now: the window manager may have placed it since the
    // program last heard of it.
    QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, pos);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, Window(top->winId()), DefaultRootWindow(display), inTop.x(),
                          inTop.y(), &rootX, &rootY, &child);
    const QPoint at(rootX, rootY);
    const unsigned int number = button == Qt::MiddleButton ? 2 : button == Qt::RightButton ? 3 : 1;
    ReleaseWatch watch;
    qApp->installEventFilter(&watch);
    // The pointer comes from outside, as a hand moves it: the window sees it enter first.
    XTestFakeMotionEvent(display, -1, 0, 0, CurrentTime);
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, number, True, CurrentTime);
    XTestFakeButtonEvent(display, number, False, CurrentTime);
    XFlush(display);
    // The window manager holds a click on a window until it has seen it, so the click can come
    // after keys sent later: wait for the click itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.released; }, kWaitMs))
        << "the click did not reach the program";
    qApp->removeEventFilter(&watch);
    drain();
}

namespace {

class CloseWatch : public QObject {
public:
    bool asked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) asked = true;
        return false;
    }
};

}  // namespace

bool closeFromTitleBar(QWidget* window) {
    Display* display = XKeyboard::get().display();
    if (!display) return false;
    QPointer<QWidget> target = window->window();
    CloseWatch watch;
    target->installEventFilter(&watch);
    // What a window manager's close button does: the manager asks the client to close.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(target->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // asked by the user, not an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
    const bool asked = QTest::qWaitFor([&] { return !target || watch.asked; }, kWaitMs);
    if (target) target->removeEventFilter(&watch);
    drain();
    return asked;
}

}  // namespace rivo::test
