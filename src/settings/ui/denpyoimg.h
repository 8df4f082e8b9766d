#pragma once

#include "core/ui/screenwindow.h"

class QLabel;

namespace rivo::widgets {
class PictureBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::settings {

struct CatalogueEntry;

inline constexpr char16_t kDenpyoImgName[] = u"DenpyoImg";

// The sample pictures of one row of the form catalogue: its description, the small picture
// at the left and the large one, cut to its box, at the right. It outlives the list.
class DenpyoImg : public core::ScreenWindow {
    Q_OBJECT
public:
    explicit DenpyoImg(core::AppShell& shell);

    // The entry's description, and its pictures when its No selects a model; a picture that
    // is missing or unreadable leaves its box as it was.
    void showEntry(const CatalogueEntry& entry);
    // The description as stored, with its CR LF.
    QString description() const { return m_description; }

    QLabel* Label1 = nullptr;
    widgets::PictureBox* Picture1 = nullptr;
    widgets::PictureBox* Picture2 = nullptr;
    widgets::PictureButton* cmd閉じる = nullptr;

private:
    QString m_description;
};

}  // namespace rivo::settings
