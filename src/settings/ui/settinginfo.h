#pragma once

#include <QHash>

#include "core/ui/screenwindow.h"

class QCheckBox;

namespace rivo::widgets {
class ComboBox;
class DateBox;
class NumberBox;
class PictureButton;
class TabControl;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::settings {

struct AppSettings;

inline constexpr char16_t kSettingInfoName[] = u"SettingInfo";

// The application settings screen: shows the settings row's application settings and stores
// them, or resets the row.
class SettingInfo : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit SettingInfo(core::AppShell& shell);

    void Clear自社情報();
    void Read自社情報();
    void Entry自社情報();
    void Delete自社情報();

    widgets::TabControl* SSTab1 = nullptr;
    widgets::ComboBox *cmb税区分 = nullptr, *cmb税端数 = nullptr, *cmb税処理 = nullptr,
                      *cmb年号 = nullptr, *cmb商品参照リスト = nullptr,
                      *cmb売上一覧読込順 = nullptr, *cmb小数使用 = nullptr,
                      *cmb売伝行金額端数 = nullptr;
    widgets::NumberBox *txt税率 = nullptr, *txt税率2 = nullptr, *txt売上伝票番号MAX = nullptr,
                       *num領収書番号MAX = nullptr;
    widgets::DateBox* txt税実施 = nullptr;
    widgets::TextBox* txtYubinEriaName = nullptr;
    // Switches by field name.
    QHash<QString, QCheckBox*> switches;
    widgets::PictureButton *cmd戻る = nullptr, *cmdメニュー = nullptr, *cmd登録 = nullptr,
                           *cmd削除 = nullptr, *cmdクリア = nullptr, *cmd閉じる = nullptr;

private:
    void buildLayout();
    void wireKeys();
    AppSettings shownValues() const;
    void showValues(const AppSettings& values);
    void setSlipMaximum(std::optional<qint64> value);
    // Widens the switch-date box to its dates, from the design width in twips.
    void fitSwitchDateBox(int designWidth);

    // What follows the switch-date box in its row, with its design left in twips.
    QList<std::pair<QWidget*, int>> m_afterSwitchDate;
};

}  // namespace rivo::settings
