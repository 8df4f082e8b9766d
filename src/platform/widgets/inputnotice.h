#pragma once

#include <QRect>
#include <QString>

class QRegularExpression;
class QWidget;

namespace rivo::widgets {

// A short line beside an input box saying why what was typed there was not taken (a date
// that does not exist, a number out of range). One per window, shown just under the box,
// gone after a few seconds or when another notice takes its place.
// `area` is the part of `box` the notice speaks of (a grid's cell); the whole box when empty.
void showInputNotice(QWidget* box, const QString& text, const QRect& area = {});
void hideInputNotice(QWidget* box);
// Hides the notice only when it speaks of `box`: the box has since taken a good value.
void hideInputNoticeOf(QWidget* box);
// The notice the box's window shows now; empty when none (for tests and the status area).
QString inputNotice(const QWidget* box);

// True when a key's text is printable and `allowed` (a character class repeated) does not
// take all of it: the box refuses the key and says so.
[[nodiscard]] bool refusesTyped(const QString& keyText, const QRegularExpression& allowed);

}  // namespace rivo::widgets
