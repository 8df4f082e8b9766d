/*
 * Lays out a caption, a close button and two picture boxes, then fills them on request for one
 * catalogue entry. The constructor leaves the parts empty; showEntry comes afterwards and can be
 * called again on the same window for another row.
 */
#include "settings/ui/denpyoimg.h"

#include <QLabel>

#include "core/context.h"
#include "core/paperpicture.h"
#include "core/ui/appshell.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/windowregistry.h"
#include "settings/catalogueentry.h"
#include "settings/ui/settingsparts.h"

namespace rivo::settings {

using widgets::PictureBox;

DenpyoImg::DenpyoImg(core::AppShell& shell)
    : core::ScreenWindow(shell, QString::fromUtf16(kDenpyoImgName), QStringLiteral("伝票イメージ"),
                         13320, 7800) {
    Label1 = captionAt(panel(), {}, 120, 120, 11640, 12, 720);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmd閉じる = core::menuButton(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"),
                                 QStyle::SP_DialogCloseButton, panel());
    widgets::placeTwips(cmd閉じる, 12000, 120, 1200, 720);
    connect(cmd閉じる, &QToolButton::clicked, this, &QWidget::close);

    // The small picture takes its own size; the large one is cut at its box's edges.
    Picture2 = placed(new PictureBox(PictureBox::Sizing::ToPicture), panel(),
                      QStringLiteral("Picture2"), 120, 960, 3600, 4800);
    Picture1 = placed(new PictureBox(PictureBox::Sizing::Fixed), panel(),
                      QStringLiteral("Picture1"), 4080, 960, 9120, 6720);
    widgets::centerWindow(this);
}

void DenpyoImg::showEntry(const CatalogueEntry& entry) {
    // The member keeps the CR LF form that description() returns; only the copy for the label
    // loses its CR.
    m_description = entry.description;
    // A label breaks lines at LF; the stored CR is not drawn.
    Label1->setText(QString(m_description).remove(u'\r'));
    // Without a model no file name can be formed, so both boxes keep what they hold, while the
    // description has already changed.
    if (entry.model.isEmpty()) return;
    const QString folder = shell().ctx.paths.PaperFolder;
    // Both files come from the same folder and model and differ only in the size asked for.
    Picture1->loadPicture(core::PaperPicturePath(folder, entry.model, core::PaperPicture::Large));
    Picture2->loadPicture(core::PaperPicturePath(folder, entry.model, core::PaperPicture::Small));
}

}  // namespace rivo::settings
