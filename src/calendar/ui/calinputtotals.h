#pragma once

#include <QObject>

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The calendar's totals row: the quantity, the amount before tax, the tax and the total of the
// period's rows, recomputed when a tax combo is left.
class CalInputTotals : public QObject {
    Q_OBJECT
public:
    CalInputTotals(CalInput& screen, core::Context& ctx);

    // Recomputes the totals from the work table, the row being edited as the grid shows it.
    void Calcカレンダ明細();
    // Empties the totals row.
    void clear();

private:
    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::calendar
