#pragma once

#include <functional>

#include "platform/widgets/frame3d.h"

class QLabel;
class QPushButton;

namespace rivo::widgets {

// The notice shown during a long step: a bevelled box with one centred line, hidden at
// rest, no input and no cancel; a batch adds how far it is. A step that may be stopped shows
// a cancel button under the line while it runs (LiveStep).
class BusyPanel : public Frame3D {
    Q_OBJECT
public:
    explicit BusyPanel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // How far a batch is: the text followed by "n / m", drawn at once.
    void showProgress(int done, int total);
    // The cancel button "中止", shown only while cancellable; the panel takes no pointer input
    // otherwise.
    QPushButton* cancelButton() const { return m_cancel; }
    void setCancellable(bool on);

    // Shows the panel (with `text` when given), lets the window redraw when asked, runs
    // the step and hides the panel again with its usual text, also when the step throws.
    template <class Step>
    auto run(Step&& step, const QString& text = {}, bool redraw = true) {
        Showing guard(*this, text, redraw);
        return step();
    }

    // The panel shown for as long as this lives, for a step that only knows part-way through
    // that the long work begins (after a question).
    struct Showing {
        Showing(BusyPanel& panel, const QString& text, bool redraw = true);
        ~Showing();
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
        BusyPanel& panel;
        QString usual;
    };

private:
    QLabel* m_label;
    QPushButton* m_cancel;
    QString m_text;
};

}  // namespace rivo::widgets
