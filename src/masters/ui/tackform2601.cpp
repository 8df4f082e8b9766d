/*
 * Shows a small tool window with a label sheet of twelve cells and keeps the chosen start cell in
 * the shared context. A mouse release on a cell reaches eventFilter, which finds the cell's index
 * and passes it to tacks_Click; that repaints the sheet and stores the index at once, so closing
 * the window has nothing left to save. On opening, the same context field decides which cell is
 * coloured.
 */
#include "masters/ui/tackform2601.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/context.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

using core::panelFrame;
using core::pictureButton;

namespace {
const QColor kChosen(123, 175, 114);
}  // namespace

TackForm2601::TackForm2601(core::Context& ctx) : QWidget(nullptr), m_ctx(ctx) {
    setObjectName(QStringLiteral("TackForm2601"));
    setWindowTitle(QStringLiteral("タックシール印字位置指定"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing deletes the window, so it has to be created with new, and a pointer to it must not
    // be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(widgets::px(4365), widgets::px(5430));
    core::paintPanel(this);

    auto* model = new QLabel(QStringLiteral("Trolle G-610"), this);
    model->setObjectName(QStringLiteral("Label2"));
    model->setFont(widgets::layoutFont(widgets::kPGothic, 9));
    widgets::placeTwips(model, 705, 135, 1440, 225);
    auto* sheet = panelFrame(this, QStringLiteral("Frame1"), 495, 465, 3330, 3750);
    for (int i = 0; i < 12; ++i) {
        auto* cell = new widgets::Frame3D(sheet, widgets::Frame3D::Bevel::Raised);
        cell->setObjectName(QStringLiteral("tacks(%1)").arg(i));
        // Cells are numbered across two columns and down six rows. Index 7 is odd and 7 / 2 is 3,
        // so it stands at left 1725 and top 345 + 3 * 525 = 1920.
        cell->setTwipsGeometry(i % 2 == 0 ? 330 : 1725, 345 + (i / 2) * 525, 1200, 465);
        // paintCells colours a cell through the Window role of its palette, and Qt fills a child's
        // background with that role only when this is set.
        cell->setAutoFillBackground(true);
        cell->installEventFilter(this);
        tacks << cell;
    }
    auto* hint = new QLabel(QStringLiteral("印刷開始位置をクリックしてください"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setFont(widgets::layoutFont(widgets::kPGothic, 12));
    hint->setWordWrap(true);
    widgets::placeTwips(hint, 570, 4635, 2160, 600);
    auto* closeBox = panelFrame(this, QStringLiteral("Frame2"), 2940, 4320, 885, 945);
    cmd閉じる = pictureButton(closeBox, QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"),
                              QStyle::SP_DialogCloseButton, 75, 60, 735, 825);
    cmd閉じる->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    connect(cmd閉じる, &QToolButton::clicked, this, &QWidget::close);

    // The sheet shows where the next print starts.
    paintCells(m_ctx.handover.TackStartPos);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TackForm2601::tacks_Click(int index) {
    paintCells(index);
    m_ctx.handover.TackStartPos = index;
}

void TackForm2601::paintCells(int chosen) {
    // All cells are painted again so that the former choice turns white. An index outside 0 to 11
    // leaves the whole sheet white.
    for (int i = 0; i < tacks.size(); ++i) {
        QPalette p = tacks[i]->palette();
        p.setColor(QPalette::Window, i == chosen ? kChosen : QColor(Qt::white));
        tacks[i]->setPalette(p);
    }
}

bool TackForm2601::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The position in tacks is the cell's number, and an object that is not in the list gives
        // -1 and is passed over. Any mouse button counts, and the event still goes on to the cell
        // afterwards.
        const int i = tacks.indexOf(static_cast<widgets::Frame3D*>(watched));
        if (i >= 0) tacks_Click(i);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace rivo::masters
