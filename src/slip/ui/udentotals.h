#pragma once

#include <QObject>

class QWidget;

namespace rivo::core {
class Context;
}

namespace rivo::slip {

class Uden;
struct UdenUi;

// The slip's totals row and the header combos that decide it: the three tax combos move
// along by keys and recompute the totals when left; the staff combo registers a new name.
class UdenTotals : public QObject {
    Q_OBJECT
public:
    UdenTotals(Uden& screen, core::Context& ctx);

    // Recomputes 税抜計, 税 and 税込合計 from the lines of the work table.
    void Calc明細();

private:
    void staffLeft();
    // Shows the tab page that holds `target` (when it is on one) and focuses it.
    void focusTo(QWidget* target);

    Uden& m_screen;
    const UdenUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::slip
