/*
 * Checks what the dialog helpers answer on a cancel and on a choice, and how CheckTextLength cuts
 * the text of a box. The scripted dialogs of the TestContext cancel while their queues are empty
 * and otherwise hand out the queued file or colour.
 */
#include "core/ui/dialoghelpers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "platform/widgets/beep.h"
#include "support/testcontext.h"

using namespace rivo;

TEST(DialogHelpers, cancelled_dialogs_answer_as_the_callers_expect) {
    test::TestContext tc(false);
    test::ScriptedDialogs& dialogs = tc.dialogs();
    shell::FileDialogInfo info;
    info.DefaultName = QStringLiteral("RivoData2K.mdb");
    // A cancel answers 0 but still leaves the default name in FilePath, so a caller must go by the
    // return value and not by whether a path is there.
    EXPECT_EQ(core::ShowSaveDialog(tc.ctx(), info), 0);
    EXPECT_EQ(info.FilePath, QStringLiteral("RivoData2K.mdb"));
    // -1 cannot be mistaken for a chosen black, which is 0.
    EXPECT_EQ(core::PickColor(tc.ctx(), 0xFF), -1);
    EXPECT_TRUE(core::BrowseFolder(tc.ctx()).isNull());
    EXPECT_EQ(dialogs.asked.last(), QStringLiteral("folder:フォルダを指定して下さい。"));

    dialogs.files.enqueue(QStringLiteral("/media/usb/RivoData2K.mdb"));
    EXPECT_NE(core::ShowOpenDialog(tc.ctx(), info), 0);
    EXPECT_EQ(info.FilePath, QStringLiteral("/media/usb/RivoData2K.mdb"));
    dialogs.colors.enqueue(0x0000FF);
    EXPECT_EQ(core::PickColor(tc.ctx(), 0), 0x0000FF);
}

// The limit of 40 allows 40 / 2 = 20 characters, and a plain 'a' counts as two bytes as well.
// Nineteen of them and one 𠮷 take 21 QString units but are 20 characters, so they fit.
TEST(DialogHelpers, check_text_length_counts_two_bytes_a_character_and_cuts_with_a_beep) {
    const struct {
        QString text;
        bool fits;
        QString after;
    } cases[] = {
        {QString(20, u'あ'), true, QString(20, u'あ')},
        {QString(21, u'a'), false, QString(20, u'a')},
        {QString(), true, QString()},
        // A character outside the basic plane is one character, and a cut never halves it.
        {QString(19, u'a') + QStringLiteral("𠮷"), true, QString(19, u'a') + QStringLiteral("𠮷")},
        {QString(19, u'a') + QStringLiteral("𠮷𠮷"), false,
         QString(19, u'a') + QStringLiteral("𠮷")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit box(c.text);
        // The counter runs on across the cases, so only its increase over this one call is
        // compared.
        const int beeps = widgets::beepCount();
        EXPECT_EQ(core::CheckTextLength(&box, 40), c.fits);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(widgets::beepCount(), beeps + (c.fits ? 0 : 1));
    }
    QComboBox combo;
    // setEditText has no effect on a combo box that is not editable.
    combo.setEditable(true);
    combo.setEditText(QString(25, u'様'));
    EXPECT_FALSE(core::CheckTextLength(&combo, 40));
    EXPECT_EQ(combo.currentText(), QString(20, u'様'));
}
