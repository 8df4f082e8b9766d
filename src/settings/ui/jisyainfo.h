#pragma once

#include <QList>

#include "core/ui/screenwindow.h"

namespace rivo::widgets {
class PictureButton;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::settings {

inline constexpr char16_t kJisyaInfoName[] = u"JisyaInfo";

// The company profile screen: the nine company texts of the settings row.
class JisyaInfo : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit JisyaInfo(core::AppShell& shell);

    void Clear自社情報();
    void Read自社情報();
    void Entry自社情報();
    void Delete自社情報();

    // The nine boxes in tab order: txt自社名 … txt取引銀行3.
    QList<widgets::TextBox*> boxes;
    widgets::TextBox* txt郵便番号() const { return boxes[2]; }
    widgets::TextBox* txt住所() const { return boxes[3]; }
    widgets::PictureButton *cmd戻る = nullptr, *cmdメニュー = nullptr, *cmd登録 = nullptr,
                           *cmd削除 = nullptr, *cmdクリア = nullptr, *cmd閉じる = nullptr;

private:
    void buildLayout();
    void fillAddress();
};

}  // namespace rivo::settings
