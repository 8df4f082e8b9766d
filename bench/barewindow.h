#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace rivo::bench {

// A window's widgets as plain Qt builds them: each widget as its nearest stock Qt class, at its
// place, with its font, text, items and visible cells, so a bare window of the same widgets can
// be built and painted beside the program's screen.
struct BareWidget {
    enum class Kind {
        Widget,
        Frame,
        Label,
        Button,
        CheckBox,
        RadioButton,
        LineEdit,
        TextEdit,
        ComboBox,
        SpinBox,
        GroupBox,
        TabWidget,
        Table
    };
    Kind kind = Kind::Widget;
    QRect geometry;
    QFont font;
    bool visible = true;
    QString text;
    QStringList items;  // combo items, tab captions, or the table's shown cells row by row
    int rows = 0, columns = 0, current = 0;
    QList<BareWidget> children;  // tab pages for a tab widget
};

// The description of `window` and every widget in it.
BareWidget describe(const QWidget* window);

// A new top-level window built from `description`, not yet shown.
QWidget* buildBare(const BareWidget& description);

// The description as bytes and back, for a bare program started as a process of its own.
QByteArray toBytes(const BareWidget& description);
BareWidget fromBytes(const QByteArray& bytes);

}  // namespace rivo::bench
