#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace rivo::widgets {

// Form-level key handling: a window sees its keys before the control with the focus does,
// runs the action mapped to the key and lets the key go on to that control. Modifiers are
// not looked at, so F5 and Shift+F5 act alike.
//
// Esc in a cell editor of a grid, or in an open drop-down list, only ends that edit: the
// window's action for Esc does not run.
//
// Each key press runs its action once, however the key then travels (passed up to the
// parents, handed on to a new cell editor). An action may open a modal dialog, during which
// the control the key was meant for can be closed and deleted: the key then goes to whatever
// holds the focus once the action is done, or nowhere, never to a control that is gone. While
// that control lives, the key goes to it even when the action moved the focus elsewhere.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(QWidget* window);
    ~KeyPreview() override;

    void map(int key, std::function<void()> action);

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True for the first sight of a key of this window: at the window itself (keys from the
    // window system), or at the control with the focus (keys sent straight to a control).
    [[nodiscard]] bool isOwnKey(QObject* watched) const;
    [[nodiscard]] static bool isCellEditor(const QWidget* focus);
    void deliver(QObject* receiver, QEvent* event, bool atWindow);

    QWidget* m_window;
    QHash<int, std::function<void()>> m_actions;
    const QEvent* m_delivering = nullptr;  // a key whose action has run, on its way on
};

}  // namespace rivo::widgets
