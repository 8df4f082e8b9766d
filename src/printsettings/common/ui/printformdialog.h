#pragma once

#include <QHash>
#include <memory>
#include <vector>

#include "core/ui/screenwindow.h"
#include "printsettings/common/printformprofile.h"
#include "printsettings/common/shownvalue.h"

class QPlainTextEdit;

namespace rivo::shell {
class FontFaces;
}
namespace rivo::widgets {
class PictureButton;
}

namespace rivo::printsettings {

class FieldControl;
class SheetGuide;

// The one window every print-form settings dialog is: it builds the controls, panel, guide,
// help pane and buttons its profile names and runs the clear, read and register steps on
// them. Opening clears, reads the stored row and fills the help pane.
class PrintFormDialog : public core::ScreenWindow {
    Q_OBJECT
public:
    PrintFormDialog(core::AppShell& shell, const PrintFormProfile& profile,
                    shell::FontFaces& fonts);
    ~PrintFormDialog() override;

    void Clear印刷設定();
    void Read印刷設定();

    const PrintFormProfile& profile() const { return m_profile; }
    // A field's control by its name ("cmb顧客名サイズ", "num白紙罫線色").
    QWidget* control(const QString& name) const;
    ShownValues shown() const;
    void showValues(const ShownValues& values);
    // The picker on the ruled-line swatch (double-click).
    void pickLineColor();

    QPlainTextEdit* txtヘルプ = nullptr;
    widgets::PictureButton *cmd閉じる = nullptr, *cmd読込 = nullptr, *cmd登録 = nullptr,
                           *cmdクリア = nullptr;
    SheetGuide* Picture1 = nullptr;

private:
    void buildPanel(QWidget* panel);
    void buildHelpAndButtons(int top);
    void applyTabOrder();

    PrintFormProfile m_profile;
    shell::FontFaces& m_fonts;
    std::vector<std::unique_ptr<FieldControl>> m_controls;
};

}  // namespace rivo::printsettings
