#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rivo::settings {

// Moves the focus between the settings screens' boxes on Enter and the arrow keys; the key
// that moves the focus goes no further, so a combo does not also change its choice.
class KeyRoutes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // `key` in `from` puts the focus on `to`.
    void route(QWidget* from, int key, QWidget* to);
    // Enter and Down go to `next`, Up to `previous` (either may be null).
    void chain(QWidget* from, QWidget* next, QWidget* previous);

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, QHash<int, QPointer<QWidget>>> m_routes;
};

}  // namespace rivo::settings
