#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rivo::grid {
class DataGrid;
}

namespace rivo::core {

// Tells whether the operator has typed or picked anything in a screen's entry controls since
// the screen last registered, read, cleared or deleted its entries. What the program itself
// puts into the controls does not count; text typed into a grid cell whose editor is still open
// does.
class EntryWatch : public QObject {
    Q_OBJECT
public:
    // Watches every entry control that exists now: `controls` itself and those below it.
    explicit EntryWatch(QWidget* controls);

    [[nodiscard]] bool changed() const;
    void reset() { m_changed = false; }

private:
    void mark() { m_changed = true; }

    bool m_changed = false;
    QList<QPointer<grid::DataGrid>> m_grids;
};

}  // namespace rivo::core
