#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/grid/datagrid.h"

namespace rivo::test {

// Opens the editor of a grid cell as the operator does, types `text` into it (a line or an
// editable combo) and ends it with `finish`.
inline void typeIntoCell(grid::DataGrid* grid, int row, int col, const QString& text, int finish) {
    grid->setFocus();
    grid->setRow(row);
    grid->setCol(col);
    grid->edit(grid->currentIndex());
    QWidget* editor = QApplication::focusWidget();
    auto* combo = qobject_cast<QComboBox*>(editor);
    auto* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->setText(text);
    QTest::keyClick(editor, Qt::Key(finish));
}

}  // namespace rivo::test
