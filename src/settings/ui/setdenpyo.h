#pragma once

#include <QHash>

#include "core/ui/screenwindow.h"

class QLabel;

namespace rivo::widgets {
class ComboBox;
class PictureButton;
class TabControl;
}  // namespace rivo::widgets

namespace rivo::settings {

inline constexpr char16_t kSetDenpyoName[] = u"SetDenpyo";
inline constexpr char16_t kSenyoDenpyoListName[] = u"SenyoDenpyoList";

// The standard papers of the three printed documents, and the launcher of the layout-settings
// dialogs and the form catalogue.
class SetDenpyo : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit SetDenpyo(core::AppShell& shell);

    static QString introText();

    void Forminit();
    void Clear伝票設定();
    void Read伝票設定();
    void Entry伝票設定();
    void Read伝票用紙();

    widgets::TabControl* SSTab1 = nullptr;
    QLabel* lblはじめに = nullptr;
    widgets::ComboBox *cmb売上伝票用紙 = nullptr, *cmb請求書用紙 = nullptr,
                      *cmb売上一覧用紙 = nullptr;
    widgets::PictureButton *cmd戻る = nullptr, *cmdメニュー = nullptr, *cmd登録 = nullptr,
                           *cmdクリア = nullptr, *cmd閉じる = nullptr, *cmdHint = nullptr,
                           *cmdHint1 = nullptr, *cmd伝票リスト = nullptr;
    // The launch buttons by control name, each opening the window its table names.
    QHash<QString, widgets::PictureButton*> launchers;

private:
    void buildLayout();
    void buildPapersTab(QWidget* page);
    widgets::PictureButton* launcher(QWidget* page, const QString& name, const QString& caption,
                                     const QString& target, int left, int top);
};

}  // namespace rivo::settings
