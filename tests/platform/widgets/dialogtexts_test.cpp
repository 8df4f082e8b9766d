/*
 * Checks that Japanese captions reach Qt's dialog buttons by two routes. Button boxes built by the
 * program get theirs from setJapaneseButtonTexts, called on the finished box; Qt's own dialogs get
 * theirs from a translator, which has to be installed before the dialogs are built. The second
 * test gathers the captions of both dialogs into one list and judges that list after the
 * translator is gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "platform/widgets/buttontexts.h"
#include "platform/widgets/qttranslations.h"

using namespace rivo::widgets;

namespace {

QStringList captions(const QDialogButtonBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons()) texts << b->text();
    return texts;
}

TEST(DialogTexts, standard_buttons_read_japanese) {
    struct Case {
        QDialogButtonBox::StandardButton button;
        const char16_t* caption;
    } cases[] = {{QDialogButtonBox::Ok, u"OK"},
                 {QDialogButtonBox::Cancel, u"キャンセル"},
                 {QDialogButtonBox::Yes, u"はい"},
                 {QDialogButtonBox::No, u"いいえ"},
                 {QDialogButtonBox::Close, u"閉じる"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caption).toStdString());
        QDialogButtonBox box(c.button);
        setJapaneseButtonTexts(box);
        EXPECT_EQ(box.button(c.button)->text(), QString::fromUtf16(c.caption));
    }
}

// Qt's own dialogs (file, colour, printer) take their texts from Qt's translations.
TEST(DialogTexts, qt_dialogs_speak_japanese_once_the_translations_are_installed) {
    QTranslator* translator = installQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Japanese translations are not installed";
    QFileDialog files(nullptr, QStringLiteral("開く"));
    // A native dialog has no Qt child widgets, so findChildren would meet no button box to read.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QStringList shown;
    for (QDialog* dialog : {static_cast<QDialog*>(&files), static_cast<QDialog*>(&colours)})
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            shown << captions(*box);
    // The translator is application-wide, so it is taken out before the expectations run; the
    // captions are already copied into shown.
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_TRUE(shown.contains(QStringLiteral("キャンセル"))) << shown.join(u' ').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Cancel")));
    EXPECT_FALSE(shown.contains(QStringLiteral("&Open")));
}

}  // namespace
