#pragma once

#include <QTabWidget>

namespace rivo::widgets {

// Tabs with captions; when the focus moves into a control of a hidden page (by Tab or by
// the program), that page is shown.
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

Q_SIGNALS:
    // A double click on a tab caption or on the control's own ground (not on a control of a
    // page): the gesture some screens open their hint with.
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void followFocus(QWidget* now);
};

}  // namespace rivo::widgets
