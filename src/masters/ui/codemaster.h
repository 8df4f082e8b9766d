#pragma once

#include <memory>

#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

namespace rivo::core {
class Context;
class EntryWatch;
}  // namespace rivo::core

namespace rivo::grid {
class DataGrid;
}

namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class PictureButton;
class TabControl;
}  // namespace rivo::widgets

namespace rivo::masters {

class CodeTable;

inline constexpr char16_t kCodeMasterName[] = u"CodeMaster";

// The code table screen "コード表": tab 0 edits the code list of one kind in its 99 slots,
// tab 1 the remark history of the sales slips; the buttons act on the tab in front.
class CodeMaster : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit CodeMaster(core::AppShell& shell);
    ~CodeMaster() override;

    void Forminit();
    void Clearコード明細();
    void Readコードマスタ();
    void Entryコードマスタ(bool ask);
    void Deleteコードマスタ();
    void Read売伝備考();
    void Entry売伝備考();
    void DelLine売伝備考();
    void Clearコード売伝備考明細();
    void AddNewRec売伝備考();

    // Button handlers, also run by the function keys.
    void cmd読込_Click();
    void cmd登録_Click();
    void cmd削除_Click();
    void cmdクリア_Click();

    widgets::TabControl* SSTab1 = nullptr;
    widgets::ComboBox* cmb区分 = nullptr;
    grid::DataGrid* Gridコードマスタ = nullptr;
    grid::DataGrid* Grid売伝備考 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;
    QWidget* Label37 = nullptr;
    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd登録 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    widgets::PictureButton* cmdHint = nullptr;

private:
    void buildLayout();
    void wireEvents();
    void wireCodeGrid();
    void wireRemarkGrid();
    [[nodiscard]] bool codeTabInFront() const;

    core::Context& m_ctx;
    std::unique_ptr<CodeTable> m_codes;
    // The remark tab's lines, as CodeTable keeps the code tab's.
    core::RowsRead m_remarkRows;
    // Each tab's edits, settled by that tab's own store, read or clear.
    core::EntryWatch* m_codeEntries = nullptr;
    core::EntryWatch* m_remarkEntries = nullptr;
};

}  // namespace rivo::masters
