#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVariant>

#include "platform/report/drawitem.h"

namespace rivo::report {

class Report;

// One named control of a section. Every property a handler may change at run time (text,
// position, size, font, alignment, output format, visibility, colour) is a plain member,
// so a layout reads and writes them directly in its handlers.
class Control {
public:
    enum class Kind {
        Label,  // a fixed caption
        Field,  // a text field, bound to a column of the line source or filled by handlers
        Line,   // from the box's top-left to its bottom-right corner
        Rect,
        RoundRect,
        Picture,
        PageNumber,  // the number of the page being laid out
        PageCount,   // the pages of the run, filled in once the run is laid out
        SubReport,   // a frame that shows another layout inside this section
    };

    Control(Kind kind, QString name, QRectF box);

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    // Position and size in twips from the section's top-left corner.
    QRectF box;
    // The box as the design placed it, whatever a handler moves at run time.
    const QRectF& designBox() const { return m_designBox; }
    double left() const { return box.left(); }
    double top() const { return box.top(); }
    void setLeft(double v) { box.moveLeft(v); }
    void setTop(double v) { box.moveTop(v); }

    // Text: a label's caption or a field's text. Multi-line with CR LF; clipped to the box, but
    // a number or a block of lines too big for it prints smaller (TextFit).
    QString text;
    // What prints instead when the text cannot print whole in its box even at the smallest size
    // the fitting allows: a cut the form names (a unit cut to 4 bytes). Empty: the box cuts it.
    QString cutText;
    // The column of the line source a bound field shows; empty for unbound fields.
    QString dataField;
    QString outputFormat;
    FontStyle font;
    Align align = Align::Left;
    bool wordWrap = true;
    // Fields of one group print at one size on a page (the day numbers of a calendar grid):
    // the smallest size any of them needs to fit, never under 6 points, where a text a little
    // too wide is narrowed. Empty: the field's size is its own.
    QString sizeGroup;
    // How far a line of it may be narrowed onto its box, as a share of its natural width: a
    // grid of figures that must keep one height narrows its widest figures further.
    double narrowest = kNarrowestSqueeze;
    bool visible = true;
    // Text colour of labels and fields; line colour of lines and shapes.
    QColor color = Qt::black;
    double lineWeight = 1.0;
    double radius = 0.0;
    QImage picture;
    // The layout a sub-report frame shows; nothing when null. Not owned.
    Report* subreport = nullptr;
    // A frame whose report passes the page foot goes on below the next page's header, whole
    // bands of its report to a page; otherwise it stays in one piece.
    bool continuesOverPages = false;
    // A frame that keeps its height: its report is cut at the frame's bottom and nothing below
    // the frame moves, so a part a few twips taller than its frame leaves the page as designed.
    bool keepsHeight = false;

    // Sets the text from a stored value: Null gives "", numbers their plain decimal text.
    void setValue(const QVariant& value);
    QVariant value() const { return m_value; }
    // The text as it prints: the output format applied to the value or the text.
    QString printedText() const;

private:
    Kind m_kind;
    QString m_name;
    QRectF m_designBox;
    QVariant m_value;
    QString m_textOfValue;
};

}  // namespace rivo::report
