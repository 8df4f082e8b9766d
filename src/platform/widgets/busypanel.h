#pragma once

#include <functional>

#include "platform/widgets/frame3d.h"

class QLabel;

namespace rivo::widgets {

// The notice shown during a long step: a bevelled box with one centred line, hidden at
// rest, no input and no cancel.
class BusyPanel : public Frame3D {
    Q_OBJECT
public:
    explicit BusyPanel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    // Shows the panel (with `text` when given), lets the window redraw when asked, runs
    // the step and hides the panel again, also when the step throws.
    template <class Step>
    auto run(Step&& step, const QString& text = {}, bool redraw = true) {
        Showing guard(*this, text, redraw);
        return step();
    }

private:
    struct Showing {
        Showing(BusyPanel& panel, const QString& text, bool redraw);
        ~Showing();
        BusyPanel& panel;
    };
    QLabel* m_label;
};

}  // namespace rivo::widgets
