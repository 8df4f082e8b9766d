/*
 * Checks that keys mapped for a whole window run their action and still travel on to the focused
 * control. Screen sets up a window with a KeyPreview on it and a recording box inside; actions
 * write to ran, while the box writes the keys it receives to its own list, so comparing the two
 * shows both halves of a key's path. The last test has the action delete the target or take its
 * focus away in the middle of that path.
 */
#include "platform/widgets/keypreview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "platform/widgets/textbox.h"

using namespace rivo::widgets;

namespace {

// Records the keys that reach it, as a focused control would see them.
class KeyRecorder : public TextBox {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // QTest presses Shift as a key of its own when a modifier is given; skipping it leaves
        // just the keys the tests name.
        if (e->key() != Qt::Key_Shift) keys << e->key();
        TextBox::keyPressEvent(e);
    }
};

struct Screen {
    QWidget window;
    KeyRecorder* box = new KeyRecorder;
    // Declared after window, so the preview is destroyed before the window it points to.
    KeyPreview preview{&window};
    QStringList ran;
    Screen() {
        (new QVBoxLayout(&window))->addWidget(box);
        preview.map(Qt::Key_F5, [this] { ran << QStringLiteral("register"); });
        preview.map(Qt::Key_Escape, [this] { ran << QStringLiteral("close"); });
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST(KeyPreview, mapped_key_runs_the_action_and_still_reaches_the_focused_box) {
    Screen s;
    QTest::keyClick(s.box, Qt::Key_F5);
    QTest::keyClick(s.box, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(s.box, Qt::Key_Escape);
    EXPECT_EQ(s.ran, (QStringList{QStringLiteral("register"), QStringLiteral("register"),
                                  QStringLiteral("close")}));
    // Shift+F5 ran the F5 action as well, so the mapping goes by the key and not by its modifiers.
    EXPECT_EQ(s.box->keys, (QList<int>{Qt::Key_F5, Qt::Key_F5, Qt::Key_Escape}));
}

TEST(KeyPreview, unmapped_keys_do_nothing_at_screen_level) {
    Screen s;
    QTest::keyClick(s.box, Qt::Key_F6);
    QTest::keyClick(s.box, Qt::Key_A);
    EXPECT_TRUE(s.ran.isEmpty());
    EXPECT_EQ(s.box->text(), QStringLiteral("a"));
}

TEST(KeyPreview, keys_of_another_window_are_not_seen) {
    Screen s;
    // Both screens map F5, so a preview that listened beyond its own window would show up in
    // s.ran.
    Screen other;
    QTest::keyClick(other.box, Qt::Key_F5);
    EXPECT_TRUE(s.ran.isEmpty());
    EXPECT_EQ(other.ran, QStringList{QStringLiteral("register")});
}

TEST(KeyPreview, each_key_runs_its_action_once_and_never_reaches_a_control_that_is_gone) {
    // An action may open a modal dialog, which moves the focus and can close the control the
    // key was meant for (a cell editor) for good.
    struct Case {
        const char* name;
        bool fromWindowSystem;
        bool deleteTarget;
    };
    for (const Case c :
         {Case{"window, target deleted", true, true}, Case{"window, focus gone", true, false},
          Case{"sent to the control, target deleted", false, true}}) {
        SCOPED_TRACE(c.name);
        Screen s;
        auto* other = new KeyRecorder;
        s.window.layout()->addWidget(other);
        other->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
        QPointer<KeyRecorder> target = s.box;
        // The action captures the loop's locals by reference, so it must not outlive this round;
        // s, which holds it, ends with the round too.
        s.preview.map(Qt::Key_F3, [&] {
            s.ran << QStringLiteral("lookup");
            if (c.deleteTarget) {
                delete target;
                other->setFocus();
            } else {
                // Nothing has the focus after this, so the key has no control left to go to.
                QApplication::focusWidget()->clearFocus();
            }
        });
        // Keys sent to the window are passed on to whatever has the focus, while keys sent to the
        // control are bound to it. The latter uses a press alone, since a click would go on to
        // send a release to the deleted control.
        if (c.fromWindowSystem)
            QTest::keyClick(s.window.windowHandle(), Qt::Key_F3);
        else
            QTest::keyPress(target.data(), Qt::Key_F3);
        EXPECT_EQ(s.ran, QStringList{QStringLiteral("lookup")});
        if (c.deleteTarget && c.fromWindowSystem) {
            EXPECT_EQ(other->keys, QList<int>{Qt::Key_F3}) << "the key goes where the focus is";
        }
    }
}
