#include "platform/widgets/keypreview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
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
        if (e->key() != Qt::Key_Shift) keys << e->key();
        TextBox::keyPressEvent(e);
    }
};

struct Screen {
    QWidget window;
    KeyRecorder* box = new KeyRecorder;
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
    Screen other;
    QTest::keyClick(other.box, Qt::Key_F5);
    EXPECT_TRUE(s.ran.isEmpty());
    EXPECT_EQ(other.ran, QStringList{QStringLiteral("register")});
}
