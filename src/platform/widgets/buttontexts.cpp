/*
 * Maps standard buttons to Japanese captions and applies them to either kind of dialog box. Both
 * public overloads share one template, which asks the box what each button is and looks up its
 * caption.
 */
#include "platform/widgets/buttontexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace rivo::widgets {

namespace {

// A template because the two box classes have no common base that offers buttons() and
// standardButton().
template <class Box>
void setTexts(Box& box) {
    for (QAbstractButton* button : box.buttons()) {
        // Both kinds of box number their standard buttons alike.
        const auto which = QDialogButtonBox::StandardButton(int(box.standardButton(button)));
        const QString text = japaneseButtonText(which);
        // A custom button counts as NoButton, gets an empty caption from the lookup and so keeps
        // its own text.
        if (!text.isEmpty()) button->setText(text);
    }
}

}  // namespace

QString japaneseButtonText(QDialogButtonBox::StandardButton button) {
    switch (button) {
        case QDialogButtonBox::Ok:
            return QStringLiteral("OK");
        case QDialogButtonBox::Cancel:
            return QStringLiteral("キャンセル");
        case QDialogButtonBox::Yes:
            return QStringLiteral("はい");
        case QDialogButtonBox::No:
            return QStringLiteral("いいえ");
        case QDialogButtonBox::Close:
            return QStringLiteral("閉じる");
        case QDialogButtonBox::Abort:
            return QStringLiteral("中止");
        case QDialogButtonBox::Retry:
            return QStringLiteral("再試行");
        case QDialogButtonBox::Ignore:
            return QStringLiteral("無視");
        default:
            return {};
    }
}

void setJapaneseButtonTexts(QDialogButtonBox& box) { setTexts(box); }

void setJapaneseButtonTexts(QMessageBox& box) { setTexts(box); }

}  // namespace rivo::widgets
