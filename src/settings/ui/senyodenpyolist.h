#pragma once

#include "core/ui/screenwindow.h"

class QLabel;

namespace rivo::grid {
class DataGrid;
}
namespace rivo::widgets {
class PictureButton;
}

namespace rivo::settings {

// The list of the pre-printed forms, from the work file's shipped catalogue; a double click
// on a row shows its sample pictures in the picture window.
class SenyoDenpyoList : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit SenyoDenpyoList(core::AppShell& shell);

    // Shows the pictures of a row of the grid; nothing for a place without a row.
    void openPictures(int row);
    // True when the catalogue's background picture was found and lies behind the list.
    [[nodiscard]] bool hasBackground() const { return m_hasBackground; }

    QLabel* Label1 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    grid::DataGrid* TDBGrid = nullptr;

private:
    void showBackground(const QString& path);

    bool m_hasBackground = false;
};

}  // namespace rivo::settings
