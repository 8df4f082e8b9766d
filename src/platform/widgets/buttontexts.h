#pragma once

#include <QDialogButtonBox>

class QMessageBox;

namespace rivo::widgets {

// The Japanese caption of a standard dialog button ("はい", "いいえ", "OK", "キャンセル", …);
// empty for a button the program never shows.
QString japaneseButtonText(QDialogButtonBox::StandardButton button);

// Puts the Japanese captions on a box's standard buttons. Set on the buttons themselves, they
// show whatever translations the machine has installed.
void setJapaneseButtonTexts(QDialogButtonBox& box);
void setJapaneseButtonTexts(QMessageBox& box);

}  // namespace rivo::widgets
