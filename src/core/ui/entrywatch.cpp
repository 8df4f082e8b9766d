#include "core/ui/entrywatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/grid/datagrid.h"

namespace rivo::core {

EntryWatch::EntryWatch(QWidget* controls) : QObject(controls) {
    // Signals that only the operator's own typing, picking and clicking raise.
    for (QLineEdit* line : controls->findChildren<QLineEdit*>())
        connect(line, &QLineEdit::textEdited, this, &EntryWatch::mark);
    for (QComboBox* combo : controls->findChildren<QComboBox*>())
        connect(combo, &QComboBox::activated, this, &EntryWatch::mark);
    for (QAbstractButton* button : controls->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, &EntryWatch::mark);
    QList<grid::DataGrid*> grids = controls->findChildren<grid::DataGrid*>();
    if (auto* grid = qobject_cast<grid::DataGrid*>(controls)) grids.append(grid);
    for (grid::DataGrid* grid : grids) {
        connect(grid, &grid::DataGrid::afterColUpdate, this, &EntryWatch::mark);
        m_grids.append(grid);
    }
    // A text box of several lines has no such signal: a change while it has the focus is typed.
    for (QPlainTextEdit* text : controls->findChildren<QPlainTextEdit*>())
        connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
            if (text->hasFocus()) mark();
        });
}

bool EntryWatch::changed() const {
    if (m_changed) return true;
    for (const QPointer<grid::DataGrid>& grid : m_grids)
        if (grid && grid->hasTypedEdit()) return true;
    return false;
}

}  // namespace rivo::core
