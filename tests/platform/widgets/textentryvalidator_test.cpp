#include "platform/widgets/textentryvalidator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"

using namespace rivo::widgets;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

void commitByInputMethod(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

}  // namespace

// Pasting goes through insert(); the input method commits its own event. Either way a lone
// half becomes U+FFFD and the character after it is kept.
TEST(TextEntry, boxes_take_lone_surrogates_as_the_replacement_character) {
    TextBox box;
    box.insert(q(u"\xD842\x0041商"));
    EXPECT_EQ(box.text(), q(u"\xFFFD\x0041商"));
    commitByInputMethod(&box, q(u"店\xDC0B"));
    EXPECT_EQ(box.text(), q(u"\xFFFD\x0041商店\xFFFD"));

    ComboBox combo;
    combo.lineEdit()->insert(q(u"様\xD842"));
    EXPECT_EQ(combo.text(), q(u"様\xFFFD"));
    commitByInputMethod(combo.lineEdit(), q(u"\xDC0B\x0042"));
    EXPECT_EQ(combo.text(), q(u"様\xFFFD\xFFFD\x0042"));

    // Pairs stay whole.
    TextBox plain;
    plain.insert(q(u"𠀋野"));
    EXPECT_EQ(plain.text(), q(u"𠀋野"));
}

// The byte limit judges the text as it will stand: U+FFFD is two bytes in the code page.
TEST(TextEntry, byte_limits_count_the_replacement_character) {
    TextBox box;
    box.setMaxLength(4);
    box.insert(q(u"\xD842\x0061\x0062"));
    EXPECT_EQ(box.text(), q(u"\xFFFD\x0061\x0062"));
    box.insert(QStringLiteral("c"));
    EXPECT_EQ(box.text(), q(u"\xFFFD\x0061\x0062"));

    TextBox narrow;
    narrow.setMaxLength(3);
    narrow.insert(q(u"\xD842\x0061\x0062"));
    EXPECT_EQ(narrow.text(), QString());
}
