#pragma once

#include <QObject>

#include "calendar/rowpatterns.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The quick marking of the current row (the day-mark panel) and the customer's delivery
// pattern that a product put into a row brings with it.
class CalInputMarking : public QObject {
    Q_OBJECT
public:
    CalInputMarking(CalInput& screen, core::Context& ctx);

    // Marks the current row by the customer's stored pattern for its product, if there is one.
    void applyRowPattern();

    void cmdマーク設定_Click();
    void cmdマーク実行_Click();
    void cmdマーク設定閉じる_Click();

private:
    PatternCustomer patternCustomer() const;

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::calendar
