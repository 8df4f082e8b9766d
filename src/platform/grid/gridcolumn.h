#pragma once

#include <QColor>
#include <QString>
#include <Qt>

namespace rivo::grid {

class GridDropDown;

// One column of a DataGrid: the bound field and how the column shows and takes values.
struct GridColumn {
    static GridColumn bound(const QString& field, const QString& caption = {},
                            int widthTwips = 1200) {
        GridColumn c;
        c.field = field;
        c.caption = caption;
        c.widthTwips = widthTwips;
        return c;
    }

    QString field;  // bound field of the source; empty for a column bound to nothing
    QString caption;
    int widthTwips = 1200;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool hidden = false;
    bool locked = false;
    QString format;  // see formatCell(); may change at run time
    bool checkBox = false;
    bool triState = false;    // a check box whose Null shows as the third state
    bool fitText = false;     // widens past widthTwips on each refresh to show its texts whole
    bool shrinkText = false;  // a text wider than its cell is drawn smaller, never cut
    int fontSize = 0;         // 0: the grid's font
    QColor foreColor;         // invalid: the grid's colour
    int headingFontSize = 0;  // 0: the heading row's font
    QColor headingColor;      // invalid: the heading row's colour
    QString tag;              // free text kept for the screen (e.g. the date of a day column)
    GridDropDown* dropDown = nullptr;  // not owned
};

}  // namespace rivo::grid
