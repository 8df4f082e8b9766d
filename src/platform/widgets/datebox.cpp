#include "platform/widgets/datebox.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "platform/text/datetext.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/standardicons.h"

namespace rivo::widgets {

namespace {

// Digits (also full-width), the separators and the era names and initials a typed date uses.
const QRegularExpression kDateCharacters(
    QStringLiteral("[0-9０-９ 　/／.\\-年月日明治大正昭和平成令MTSHRmtshr]*"));

}  // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new QRegularExpressionValidator(kDateCharacters, this));
    QAction* drop = addAction(standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
    connect(drop, &QAction::triggered, this, &DateBox::showCalendar);
}

// Built at the first drop-down: a screen holds several date boxes, and a calendar widget costs
// each of them about a millisecond at every opening of the screen.
void DateBox::buildCalendar() {
    if (m_popup) return;
    m_popup = new QWidget(this, Qt::Popup);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(2, 2, 2, 2);
    m_title = new QLabel(m_popup);
    m_title->setAlignment(Qt::AlignCenter);
    m_calendar = new QCalendarWidget(m_popup);
    // Japanese month and day names, the week from Sunday, whatever the machine's language.
    m_calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    m_calendar->setNavigationBarVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    layout->addWidget(m_title);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &DateBox::updateTitle);
    // A click picks a day, and so does Enter on the day the arrows walked to.
    const auto pick = [this](QDate date) {
        hideCalendar();
        setValue(date);
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick);
}

void DateBox::setValue(std::optional<QDate> date) {
    if (date && !date->isValid()) date.reset();
    const bool changed = date != m_value;
    m_value = date;
    showValue();
    // A date the program puts into the box being typed in (a cleared slip's today) is typed
    // over whole, wherever the caret stood.
    if (hasFocus()) selectAll();
    if (changed) Q_EMIT valueChanged();
}

void DateBox::setEditPattern(const QString& pattern) {
    m_editPattern = pattern;
    showValue();
}

void DateBox::setDisplayPattern(const QString& pattern) {
    m_displayPattern = pattern;
    showValue();
}

void DateBox::setFormats(const text::DateBoxFormats& formats) {
    setEditPattern(formats.edit);
    setDisplayPattern(formats.display);
    setCalendarTitlePattern(formats.calendarTitle);
}

void DateBox::showValue() {
    setText(m_value ? text::formatDate(*m_value, hasFocus() ? m_editPattern : m_displayPattern)
                    : QString());
}

void DateBox::commitTyped() {
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        setValue(std::nullopt);
        hideInputNoticeOf(this);
        return;
    }
    if (m_value && typed == text::formatDate(*m_value, m_editPattern)) return;
    if (const auto date = readTyped(typed)) {
        setValue(date);
        // What the box said about an earlier try no longer holds.
        hideInputNoticeOf(this);
        return;
    }
    beep();
    showValue();
    showInputNotice(this,
                    holdsMonth()
                        ? QStringLiteral("%1 は年月になりません。前の年月のままです。").arg(typed)
                        : QStringLiteral("%1 は日付になりません。前の日付のままです。").arg(typed));
    // Still in the box (Enter): the date is ready to be typed over again.
    if (hasFocus()) selectAll();
}

std::optional<QDate> DateBox::readTyped(const QString& typed) const {
    // The box's own patterns first, then the shapes operators type in either style, and the
    // short forms that take this year (a month box has no use for those: "05/13" is no month).
    static const QStringList fullShapes = {
        QStringLiteral("yyyy/mm/dd"), QStringLiteral("yyyy年mm月dd日"), QStringLiteral("gee/mm/dd"),
        QStringLiteral("gggee年mm月dd日"), QStringLiteral("yyyymmdd")};
    static const QStringList shortShapes = {QStringLiteral("mm/dd"), QStringLiteral("mmdd")};
    // The year and month of the full shapes, read only after every full date had its try.
    static const QStringList monthShapes = {QStringLiteral("yyyy/mm"), QStringLiteral("yyyy年mm月"),
                                            QStringLiteral("gee/mm"),
                                            QStringLiteral("gggee年mm月")};
    QStringList patterns = {m_editPattern, m_displayPattern};
    if (holdsMonth()) {
        // A full date in the month box's own order, read before any other shape could take
        // its first number for an era year.
        for (const QString& pattern : QStringList(patterns))
            patterns << pattern + (pattern.endsWith(u'月') ? QStringLiteral("dd日")
                                                           : QStringLiteral("/dd"));
        patterns << fullShapes << monthShapes;
    } else {
        patterns << fullShapes << shortShapes;
    }
    // A one- or two-digit year is of this century under Western dates and of the current era
    // under era dates, whichever shape reads it.
    const text::ShortYear shortYear =
        text::hasEraFields(m_editPattern) || text::hasEraFields(m_displayPattern)
            ? text::ShortYear::Era
            : text::ShortYear::Western;
    const QDate today = m_today();
    for (const QString& pattern : patterns)
        if (const auto date = text::parseDate(typed, pattern, today, shortYear))
            return holdsMonth() ? QDate(date->year(), date->month(), 1) : *date;
    return std::nullopt;
}

QCalendarWidget* DateBox::calendar() {
    buildCalendar();
    return m_calendar;
}

QString DateBox::calendarTitle() const { return m_title ? m_title->text() : QString(); }

bool DateBox::holdsMonth() const { return !m_editPattern.contains(u'd'); }

int DateBox::widthToShow(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int frame = width() - contents.width();
    // The drop-down button sits in the text's margin, as the line edit places its actions.
    const int button = style()->pixelMetric(QStyle::PM_LineEditIconSize, nullptr, this) + 6 +
                       style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, this);
    const QMargins margins = textMargins();
    constexpr int kInnerMargins = 2 * 2 + 1;  // the line edit's own side margins and the cursor
    return frame + margins.left() + margins.right() + button + kInnerMargins +
           fontMetrics().horizontalAdvance(text);
}

int DateBox::widthForPatterns() const {
    // Two-digit month, day and era year, and the widest digits.
    const QDate widest(2028, 12, 28);
    return std::max(widthToShow(text::formatDate(widest, m_displayPattern)),
                    widthToShow(text::formatDate(widest, m_editPattern)));
}

void DateBox::updateTitle() {
    m_title->setText(text::formatDate(QDate(m_calendar->yearShown(), m_calendar->monthShown(), 1),
                                      m_titlePattern));
}

void DateBox::showCalendar() {
    buildCalendar();
    const QDate start = m_value.value_or(m_today());
    m_calendar->setSelectedDate(start);
    m_calendar->setCurrentPage(start.year(), start.month());
    updateTitle();
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
}

void DateBox::hideCalendar() {
    if (m_popup) m_popup->hide();
}

void DateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    showValue();
    selectAll();
    // The click that brings the focus would put the cursor where it landed.
    m_enteredByClick = event->reason() == Qt::MouseFocusReason;
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_enteredByClick) selectAll();
}

void DateBox::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enteredByClick) QLineEdit::mouseMoveEvent(event);
}

void DateBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    m_enteredByClick = false;
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // The calendar popup takes the focus while it is open; the box is not left then.
    if (m_popup && m_popup->isVisible()) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    commitTyped();
    QLineEdit::focusOutEvent(event);
    showValue();
    Q_EMIT left();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier) {
        showCalendar();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commitTyped();
    if (refusesTyped(event->text(), kDateCharacters)) {
        beep();
        showInputNotice(this, QStringLiteral("日付に入るのは数字、区切り (/ . - 年 月 日) と元号 "
                                             "(明治 大正 昭和 平成 令和、M T S H R) です。"));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace rivo::widgets
