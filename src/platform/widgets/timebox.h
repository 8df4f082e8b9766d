#pragma once

#include <QLineEdit>
#include <QTime>
#include <optional>

namespace rivo::widgets {

// Time-of-day input that may be empty; typed as "hh:mm" or "hh:mm:ss", shown as "hh:mm".
class TimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);

    std::optional<QTime> value() const { return m_value; }
    [[nodiscard]] bool isEmpty() const { return !m_value.has_value(); }
    void setValue(std::optional<QTime> time);

Q_SIGNALS:
    void valueChanged();
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commitTyped();
    void showValue();

    std::optional<QTime> m_value;
};

}  // namespace rivo::widgets
