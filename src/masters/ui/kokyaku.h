#pragma once

#include <optional>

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
class Frame3D;
class OptionArray;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::lookup {
class Lookups;
}

namespace rivo::report {
class PrintTarget;
}

namespace rivo::layouts {
struct PrintContext;
}

class QLabel;

namespace rivo::masters {

class CustomerDetailPanel;
class ProductDetailPanel;
class TackForm2601;

inline constexpr char16_t kKokyakuName[] = u"Kokyaku";

// The customer master screen "顧客情報": the customers listed by class and order with a tick
// per row, the detail panel that reads, saves and clears one customer and its delivery
// patterns, the product detail panel, the print choice of lists and address labels, and the
// deletion of the ticked customers.
class Kokyaku : public core::ScreenWindow {
    Q_OBJECT
public:
    Kokyaku(core::AppShell& shell, lookup::Lookups& lookups, report::PrintTarget& printer,
            layouts::PrintContext& print);
    ~Kokyaku() override;

    // The list.
    void Forminit();
    void Clear顧客一覧();
    // What Clear顧客一覧 puts back besides the list: the panels, count, buttons and choices.
    void resetListPanel();
    void Read顧客一覧();
    // "listed / stored" beside the list.
    void showCount(std::optional<int> listed);
    void OnOff顧客リスト(bool flag);
    void SetFocusTargetLine顧客リスト(const QString& name, const QVariant& group);
    void SetComb顧客();
    // The customer detail panel.
    void Read顧客詳細();
    void Entry顧客詳細();
    void 顧客詳細クリア(bool all);
    void Delete顧客削除();
    // The pattern tab.
    void Clear配達パターン();
    void Read配達パターン();
    void Entry配達パターン();
    void Delete配達パターン();
    // The product detail panel.
    void Read商品区分詳細();
    void Read単位詳細();
    void Entry商品詳細in顧客情報();
    // Prints.
    void Prn顧客一覧(bool preview);
    void Prn顧客詳細(bool preview);
    void ExecTackPrn(bool preview);

    // Button handlers, also run by the function keys.
    void cmd詳細_Click();
    void cmd詳細閉じる_Click();
    void cmd登録_Click();
    void cmd顧客詳細クリア_Click();
    void cmd顧客参照_Click();
    void cmd請求先_Click();
    void cmd郵便番号_Click();
    void cmd商品_Click();
    void cmd印刷_Click();
    void cmd印刷開始_Click();
    void cmd選択閉じる_Click();
    void cmdオプション_Click();

    widgets::ComboBox* cmb顧客区分選択 = nullptr;
    widgets::ComboBox* cmb表示順 = nullptr;
    QLabel* lbl顧客数 = nullptr;
    grid::DataGrid* Grid顧客一覧 = nullptr;
    widgets::BusyPanel* lblMsg = nullptr;
    CustomerDetailPanel* Cn顧客詳細 = nullptr;
    ProductDetailPanel* Cn商品詳細 = nullptr;
    widgets::Frame3D* Cn印刷選択 = nullptr;
    widgets::OptionArray* opt印刷種類1 = nullptr;
    widgets::PictureButton* cmd印刷開始 = nullptr;
    widgets::PictureButton* cmd選択閉じる = nullptr;
    widgets::PictureButton* cmdオプション = nullptr;
    QWidget* Label37 = nullptr;

    widgets::PictureButton* cmd読込 = nullptr;
    widgets::PictureButton* cmd戻る = nullptr;
    widgets::PictureButton* cmdメニュー = nullptr;
    widgets::PictureButton* cmd顧客参照 = nullptr;
    widgets::PictureButton* cmd削除 = nullptr;
    widgets::PictureButton* cmd印刷 = nullptr;
    widgets::PictureButton* cmd詳細 = nullptr;
    widgets::PictureButton* cmdクリア = nullptr;
    widgets::PictureButton* cmd全選択 = nullptr;
    widgets::PictureButton* cmd全解除 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;
    widgets::PictureButton* cmdHint = nullptr;

    // The start-position dialog while it is open.
    TackForm2601* tackForm() const;

private:
    void buildLayout();
    void buildPrintChoice();
    void wireEvents();
    void wireDetail();
    void mapKeys();
    void setListButtons(bool enabled);
    void honorificLeft();
    void postalCodeLeft();

    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    report::PrintTarget& m_printer;
    layouts::PrintContext& m_print;
    // The two panels' typed entries, each settled when its own panel is stored or cleared.
    // The list's rows, which its delete and prints take their ticks from.
    core::RowsRead m_listRows;
    core::EntryWatch* m_customerEntries = nullptr;
    core::EntryWatch* m_productEntries = nullptr;
};

}  // namespace rivo::masters
