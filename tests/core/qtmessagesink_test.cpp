/*
 * Calls QtMessageSink::show once for each message style and checks the box it puts up and the
 * answer it returns. The call holds until the box is answered, so a timer started beforehand
 * copies the open box's properties into locals and answers it. The checks then compare those
 * locals with the style's row in the table.
 */
#include "core/ui/qtmessagesink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace rivo::core {
namespace {

struct BoxCase {
    MessageStyle style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    // The one-button styles expect false although their OK is pressed; true is expected for Yes
    // and for the OK of OkCancel.
    bool enterAnswersYes;
    QStringList captions;  // in the box's button order
};

// Looks at the box once it is up, then presses its default button as Enter would.
TEST(QtMessageSink, shows_the_buttons_icon_and_default_button_of_each_style) {
    const QStringList yesNo = {QStringLiteral("はい"), QStringLiteral("いいえ")};
    const QStringList ok = {QStringLiteral("OK")};
    const BoxCase cases[] = {
        {MessageStyle::AskYesFirst, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, true, yesNo},
        {MessageStyle::AskNoFirst, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, false, yesNo},
        {MessageStyle::Notice, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, false,
         ok},
        {MessageStyle::Warning, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, false, ok},
        {MessageStyle::OkCancel,
         QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok,
         true,
         {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        {MessageStyle::Plain, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, false, ok},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(int(c.style));
        QMessageBox* seen = nullptr;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QStringList captions;
        // Queued before show so that it runs inside the box's own event loop. What is checked
        // later is copied out here, while the box is up; afterwards the pointer is only compared
        // with null.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen) return;
            title = seen->windowTitle();
            text = seen->text();
            icon = seen->icon();
            buttons = seen->standardButtons();
            defaultButton = seen->standardButton(seen->defaultButton());
            // Captions come in the order of this list, and a button the box lacks gives null and
            // is passed over: OkCancel yields OK, then キャンセル.
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
                if (QAbstractButton* button = seen->button(b)) captions << button->text();
            seen->defaultButton()->click();
        });
        QtMessageSink sink;
        const bool yes = sink.show({QStringLiteral("登録"), QStringLiteral("確認"),
                                    QStringLiteral("本文"), QStringLiteral("題"), c.style});
        // Must come before the other checks: with no box the locals keep their starting values,
        // and NoIcon is just what the Plain row expects.
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(title, QStringLiteral("題"));
        EXPECT_EQ(text, QStringLiteral("本文"));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(defaultButton, c.defaultButton);
        EXPECT_EQ(yes, c.enterAnswersYes);
        EXPECT_EQ(captions, c.captions);
    }
}

}  // namespace
}  // namespace rivo::core
