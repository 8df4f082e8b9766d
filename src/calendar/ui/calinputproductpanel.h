#pragma once

#include <QObject>

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The product detail panel over the calendar: shows the current row's product, registers it in
// the product master and puts the panel's values into the row.
class CalInputProductPanel : public QObject {
    Q_OBJECT
public:
    CalInputProductPanel(CalInput& screen, core::Context& ctx);

    // Empties the boxes and reloads the class and unit lists.
    void Clear商品詳細();
    void cmd商品詳細_Click();
    void cmd詳細登録_Click();
    void cmd詳細閉じる_Click();

private:
    // Puts what the panel holds into the current row, when there is one.
    void copyIntoRow();

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::calendar
