/*
 * Keeps one label per top-level window and uses it again for each notice. The label is found by
 * its object name among the window's direct children, so no pointer to it is held here. Showing a
 * notice sets text and owner, then size and place, and starts the label's own timer, which hides
 * it.
 */
#include "platform/widgets/inputnotice.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

namespace rivo::widgets {

namespace {

constexpr int kShownMs = 6000;
const QString kName = QStringLiteral("inputNotice");
// The box the notice speaks of, kept as an address: it is only ever compared.
const char* const kOwner = "inputNoticeOwner";

QLabel* noticeOf(const QWidget* box) {
    return box->window()->findChild<QLabel*>(kName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void showInputNotice(QWidget* box, const QString& text, const QRect& area) {
    const QRect at = area.isEmpty() ? box->rect() : area;
    QWidget* window = box->window();
    QLabel* notice = noticeOf(box);
    if (!notice) {
        notice = new QLabel(window);
        notice->setObjectName(kName);
        notice->setStyleSheet(QStringLiteral(
            "QLabel { background: #ffffe1; color: #c00000; border: 1px solid #808080; "
            "padding: 1px 4px; }"));
        // Clicks pass through to the control that the label covers.
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFocusPolicy(Qt::NoFocus);
        auto* timer = new QTimer(notice);
        timer->setObjectName(QStringLiteral("inputNoticeTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, notice, &QWidget::hide);
    }
    notice->setText(text);
    notice->setProperty(kOwner, quintptr(box));
    // The placing below needs the size that fits the new text.
    notice->adjustSize();
    // Under the box, or above it when the window ends first; kept inside the window.
    QPoint place = box->mapTo(window, at.bottomLeft() + QPoint(0, 2));
    // In a window 400 high, a box at y 370 and 24 high puts the notice at 395; 20 high, it would
    // end at 415, so it goes to 370 - 20 - 1 = 349.
    if (place.y() + notice->height() > window->height())
        place.setY(box->mapTo(window, at.topLeft()).y() - notice->height() - 1);
    // A notice wider than the window starts at 0, so the beginning of its text stays readable.
    place.setX(std::max(0, std::min(place.x(), window->width() - notice->width())));
    notice->move(place);
    notice->raise();
    notice->show();
    // Starting a running timer restarts it, so a new notice gets its full time.
    notice->findChild<QTimer*>()->start(kShownMs);
}

void hideInputNotice(QWidget* box) {
    if (QLabel* notice = noticeOf(box)) notice->hide();
}

void hideInputNoticeOf(QWidget* box) {
    QLabel* notice = noticeOf(box);
    if (notice && notice->property(kOwner).value<quintptr>() == quintptr(box)) notice->hide();
}

QString inputNotice(const QWidget* box) {
    const QLabel* notice = noticeOf(box);
    // Asks whether the label itself is hidden, so the text is also returned while the window is
    // not shown.
    return notice && notice->isVisibleTo(box->window()) ? notice->text() : QString();
}

bool refusesTyped(const QString& keyText, const QRegularExpression& allowed) {
    // Enter, Backspace and the like carry no text or a control character and are never refused.
    if (keyText.isEmpty() || !keyText.at(0).isPrint()) return false;
    const QRegularExpressionMatch m = allowed.match(keyText);
    // With "[-0-9,.]*" the key "a" matches zero characters at 0, not one, and is refused.
    return !(m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == keyText.size());
}

}  // namespace rivo::widgets
