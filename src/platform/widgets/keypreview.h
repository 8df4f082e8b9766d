#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace rivo::widgets {

// Form-level key handling: a window sees its keys before the control with the focus does,
// runs the action mapped to the key and lets the key go on to that control. Modifiers are
// not looked at, so F5 and Shift+F5 act alike.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(QWidget* window);
    ~KeyPreview() override;

    void map(int key, std::function<void()> action);
    void unmap(int key);
    bool isMapped(int key) const { return m_actions.contains(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QHash<int, std::function<void()>> m_actions;
};

}  // namespace rivo::widgets
