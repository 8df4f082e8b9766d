#pragma once

#include "core/ui/screenwindow.h"

class QLabel;
class QLineEdit;

namespace rivo::widgets {
class BusyPanel;
class Frame3D;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::conversion {

inline constexpr char16_t kFrmデータ変換Name[] = u"Frmデータ変換";

// The dialog Frmデータ変換: takes over the free edition's data file from a folder the operator
// names. Modeless and single; the run itself is ExecChg97to2000 of the conversion core.
class FrmDataConversion : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit FrmDataConversion(core::AppShell& shell);

    void cmdCnv参照_Click();
    void cmd実行_Click();
    void cmd閉じる_Click();

    widgets::Frame3D* imContainer3D2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Lbl説明 = nullptr;
    QLineEdit* txtDataPath = nullptr;
    widgets::PictureButton *cmdCnv参照 = nullptr, *cmdHint = nullptr, *cmd実行 = nullptr,
                           *cmd閉じる = nullptr;
    // How far a run is (table, rows), with its cancel button; shown while a run goes on.
    widgets::BusyPanel* CnRunMsg = nullptr;

private:
    void buildLayout();
    void showProgress(const QString& text);
};

}  // namespace rivo::conversion
