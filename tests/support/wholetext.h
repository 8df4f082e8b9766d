#pragma once

#include <QLineEdit>

namespace rivo::test {

// True when `box` shows its text whole: with the cursor at the start nothing is scrolled, and
// a text wider than the box scrolls its start out of sight once the whole of it is selected.
inline bool showsWholeText(QLineEdit& box) {
    box.setCursorPosition(0);
    box.repaint();  // the line edit scrolls as it paints
    const int start = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    box.setSelection(0, int(box.text().size()));
    box.repaint();
    return box.inputMethodQuery(Qt::ImAnchorRectangle).toRect().left() == start;
}

}  // namespace rivo::test
