/*
 * Checks the text handling of ComboBox: stored texts outside the list, typed text, and the
 * switches that block editing. Keys are sent to the combo itself and the outcome is read from its
 * text and signals, while the cursor is set through its line edit.
 */
#include "platform/widgets/combobox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using rivo::widgets::ComboBox;

TEST(ComboBox, shows_a_stored_text_outside_its_list_and_refilling_empties_it) {
    ComboBox combo;
    combo.setItems({QStringLiteral("様"), QStringLiteral("御中")});
    combo.setText(QStringLiteral("殿"));
    EXPECT_EQ(combo.text(), QStringLiteral("殿"));
    combo.setText(QStringLiteral("御中"));
    // Setting a text that is in the list also selects its entry.
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setItems({QStringLiteral("様")});
    EXPECT_EQ(combo.text(), QString());
}

TEST(ComboBox, editable_combo_takes_typed_text) {
    ComboBox combo;
    combo.setItems({QStringLiteral("A")});
    QSignalSpy typed(&combo, &ComboBox::characterTyped);
    QTest::keyClicks(&combo, QStringLiteral("xy"));
    EXPECT_EQ(combo.text(), QStringLiteral("xy"));
    EXPECT_EQ(typed.count(), 2);
}

// Backspace belongs to the character switch and Delete has a switch of its own. With only
// characters swallowed, Backspace and "x" do nothing and Delete removes "A", leaving "B". With
// only Delete swallowed, Backspace leaves "A" and "x" goes in front of it.
TEST(ComboBox, pick_only_swallows_characters_backspace_delete_paste_and_ime_commits) {
    struct Case {
        bool chars, del;
        QString expected;  // "AB" after Backspace at the end, then Delete and "x" at the start
    } cases[] = {
        {true, true, QStringLiteral("AB")},
        {true, false, QStringLiteral("B")},
        {false, true, QStringLiteral("xA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "characters " << c.chars << " delete " << c.del);
        ComboBox combo;
        combo.setItems({QStringLiteral("AB")});
        combo.setText(QStringLiteral("AB"));
        combo.setSwallowCharacters(c.chars);
        combo.setSwallowDelete(c.del);
        QSignalSpy keys(&combo, &ComboBox::keyDown);
        combo.lineEdit()->setCursorPosition(2);
        QTest::keyClick(&combo, Qt::Key_Backspace);
        combo.lineEdit()->setCursorPosition(0);
        QTest::keyClick(&combo, Qt::Key_Delete);
        QTest::keyClick(&combo, Qt::Key_X);
        EXPECT_EQ(combo.text(), c.expected);
        EXPECT_EQ(keys.count(), 3);  // swallowed keys still raise the key event
    }

    ComboBox pick;
    pick.setPickOnly(true);
    pick.setText(QStringLiteral("AB"));
    // Input methods deliver finished text in an event of their own and not as key presses, so
    // blocking keys alone would let it in.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("日本"));
    QApplication::sendEvent(&pick, &commit);
    QTest::keyClick(&pick, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pick.text(), QStringLiteral("AB"));
    EXPECT_FALSE(pick.lineEdit()->acceptDrops());
}
