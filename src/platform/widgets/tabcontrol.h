#pragma once

#include <QTabWidget>

namespace rivo::widgets {

// Tabs with captions; when the focus moves into a control of a hidden page (by Tab or by
// the program), that page is shown.
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

private:
    void followFocus(QWidget* now);
};

}  // namespace rivo::widgets
