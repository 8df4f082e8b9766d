#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "printsettings/common/printformfield.h"

namespace rivo::printsettings {

// One thing on the settings panel: a caption label, or a field's control placed by its name.
// Rows stand `PrintFormProfile::rowPitch` twips apart; left and width are in twips.
struct PanelItem {
    int row = 0;
    int left = 0;
    int width = 0;
    QString text;     // a label's caption
    QString control;  // a field's control
    // A place of its own in twips inside the panel instead of the row's; height 0 = the row's.
    int top = -1;
    int height = 0;
    std::optional<int> color =
        {};  // a label's text colour (0x00BBGGRR); the panel's own when unset
};

// A mark drawn over the picture of the sheet; the box is in twips inside the picture. A label
// names a place (a title), a mark an offset; a line runs along the longer side of its box.
struct GuideItem {
    enum class Kind { Label, Frame, Line, CutLine, Mark };
    GuideItem(Kind kind = Kind::Label, QRect box = {}, QString text = {}, double pointSize = 9)
        : kind(kind), box(box), text(std::move(text)), pointSize(pointSize) {}
    Kind kind = Kind::Label;
    QRect box;
    QString text;
    double pointSize = 9;
    std::optional<int> color;  // a line's colour (0x00BBGGRR); the guide's own when unset
    std::optional<int> back;   // a frame's or label's ground; a label is transparent when unset
};

// Everything that makes one print-form settings dialog: the dialogs differ only in this data.
struct PrintFormProfile {
    QString name;     // the window's name, "SetPrnD610"
    QString caption;  // the window's caption
    QString code;     // the row's 型番, the cache slot reloaded after registering
    QString helpKey;
    QString confirmText;   // the subject of the registration question
    QString completeText;  // the subject of the completion notice
    QString sheetModel;    // the catalogue picture of the paper ("d610")
    int width = 0;         // window, twips
    int height = 0;
    int pictureWidth = 5235;
    int pictureHeight = 7335;
    int panelHeight = 0;
    int rowPitch = 375;
    // The four buttons as a two-by-two block at the lower right instead of a column.
    bool buttonBlock = false;
    // The panel's labels keep the system's text colour.
    bool systemLabelColour = false;
    // The point size of the panel's labels.
    double labelPoints = 9.75;
    // The ground of the picture guide (0x00BBGGRR), seen around and without the sheet's
    // picture; the window colour when unset.
    std::optional<int> pictureBack;
    // Places of their own in twips where the form gives them; empty = worked out as above.
    QPoint pictureAt{180, 180};
    QRect panelBox;
    QRect helpBox;
    QRect helpLabelBox;
    QList<QRect> buttonBoxes;  // 閉じる, 読込, 登録, クリア
    // Control names in tab order, the first taking the focus; empty = the panel's order.
    QStringList tabOrder;
    // Opens centred on the window it was opened from rather than on the screen.
    bool centerOnOwner = false;
    // An ordinary sizable frame; resizing rearranges nothing.
    bool sizable = false;
    QList<PrintFormField> fields;  // in the order they are written
    QList<PanelItem> panel;        // in tab order
    QList<GuideItem> guide;

    const PrintFormField* field(const QString& name) const;
};

}  // namespace rivo::printsettings
