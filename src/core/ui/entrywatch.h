#pragma once

#include <QObject>

class QWidget;

namespace rivo::core {

// Tells whether the operator has typed or picked anything in a screen's entry controls since
// the screen last registered, read, cleared or deleted its entries. What the program itself
// puts into the controls does not count.
class EntryWatch : public QObject {
    Q_OBJECT
public:
    // Watches every entry control that exists now: `controls` itself and those below it.
    explicit EntryWatch(QWidget* controls);

    [[nodiscard]] bool changed() const { return m_changed; }
    void reset() { m_changed = false; }

private:
    void mark() { m_changed = true; }

    bool m_changed = false;
};

}  // namespace rivo::core
