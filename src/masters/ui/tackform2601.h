#pragma once

#include <QList>
#include <QWidget>

namespace rivo::core {
class Context;
}

namespace rivo::widgets {
class Frame3D;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::masters {

// The start-position dialog "タックシール印字位置指定": twelve cells of a label sheet; the
// clicked one is where the next label print starts. Modeless, without title-bar buttons; it
// opens with the current start cell painted.
class TackForm2601 : public QWidget {
    Q_OBJECT
public:
    explicit TackForm2601(core::Context& ctx);

    // Paints cell i green and makes it the start position.
    void tacks_Click(int index);

    QList<widgets::Frame3D*> tacks;
    widgets::PictureButton* cmd閉じる = nullptr;

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintCells(int chosen);

    core::Context& m_ctx;
};

}  // namespace rivo::masters
