#pragma once

#include <QDate>
#include <QLineEdit>
#include <functional>
#include <optional>

#include "platform/text/datetext.h"

class QCalendarWidget;
class QLabel;

namespace rivo::widgets {

// Date input that may be empty, shown in one pattern while it has the focus and another
// while it does not, with a drop-down calendar. Entering the box selects the whole date, so
// what is typed replaces it. Only what a date can hold is typed in (digits, separators, era
// names). Typed text is read on Enter and when the box is left; a date that cannot be read
// (2027/02/29) beeps, the last date stays and a notice beside the box says so. A box whose
// pattern has no day holds a month: a full date typed there gives its year and month.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    std::optional<QDate> value() const { return m_value; }
    [[nodiscard]] bool isEmpty() const { return !m_value.has_value(); }
    void setValue(std::optional<QDate> date);
    void clearValue() { setValue(std::nullopt); }
    void setToday() { setValue(m_today()); }

    // Patterns as platform/text/datetext.h describes them.
    void setEditPattern(const QString& pattern);
    void setDisplayPattern(const QString& pattern);
    QString displayPattern() const { return m_displayPattern; }
    void setCalendarTitlePattern(const QString& pattern) { m_titlePattern = pattern; }
    // All three patterns at once.
    void setFormats(const text::DateBoxFormats& formats);
    // Where "today" comes from (the run's clock), for the calendar and short typed dates.
    void setTodaySource(std::function<QDate()> today) { m_today = std::move(today); }

    // The width that shows `text` whole in this box's font beside its drop-down button.
    int widthToShow(const QString& text) const;
    // The width that shows every date whole, in the edit pattern and in the shown one.
    int widthForPatterns() const;

    void showCalendar();
    void hideCalendar();
    QCalendarWidget* calendar();
    QString calendarTitle() const;

Q_SIGNALS:
    void valueChanged();
    // Emitted whenever the box loses the focus, also when the program moves it.
    void left();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildCalendar();
    [[nodiscard]] bool holdsMonth() const;
    void commitTyped();
    std::optional<QDate> readTyped(const QString& typed) const;
    void showValue();
    void updateTitle();

    std::optional<QDate> m_value;
    QString m_editPattern = QStringLiteral("yyyy/mm/dd");
    QString m_displayPattern = QStringLiteral("yyyy/mm/dd");
    QString m_titlePattern = QStringLiteral("yyyy年 mm月");
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    QWidget* m_popup = nullptr;
    QLabel* m_title = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_enteredByClick = false;  // until the click that entered the box is over
};

}  // namespace rivo::widgets
