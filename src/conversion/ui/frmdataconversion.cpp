/*
 * Builds the conversion dialog and runs the conversion from it. The constructor lays out the
 * widgets, connects the buttons and fills in the default folder; the folder button can replace
 * that path, and the run button hands whatever the box then holds to ExecChg97to2000. During a run
 * the conversion reports back through the callbacks of a ConversionView: step texts and row names
 * go to the line Lbl説明, the overall progress to the busy panel CnRunMsg, whose answer tells the
 * conversion whether to go on.
 */
#include "conversion/ui/frmdataconversion.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "conversion/previousconversion.h"
#include "core/ui/appshell.h"
#include "core/ui/busymessages.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/windowregistry.h"

namespace rivo::conversion {

namespace {

using widgets::placeTwips;

// Positions and sizes are in twips, relative to `parent`: a child of imContainer3D2 at top 690
// lies 960 + 690 = 1650 below the top of the main panel.
QLabel* label(const QString& name, const QString& text, QWidget* parent, int left, int top,
              int width, int height = 330) {
    QLabel* l = core::panelLabel(text, parent, 11.25);
    l->setObjectName(name);
    placeTwips(l, left, top, width, height);
    return l;
}

widgets::PictureButton* button(const QString& name, const QString& caption,
                               QStyle::StandardPixmap picture, QWidget* parent, int left, int top,
                               int width, int height) {
    widgets::PictureButton* b = core::menuButton(name, caption, picture, parent);
    placeTwips(b, left, top, width, height);
    return b;
}

}  // namespace

FrmDataConversion::FrmDataConversion(core::AppShell& shell)
    : core::ScreenWindow(shell, QString::fromUtf16(kFrmデータ変換Name),
                         QStringLiteral("データ変換"), 7050, 4830) {
    panel()->setObjectName(QStringLiteral("imContainer3D1"));
    // Has to come before the connections: the button pointers are null until the layout has made
    // them.
    buildLayout();
    connect(cmdCnv参照, &QToolButton::clicked, this, &FrmDataConversion::cmdCnv参照_Click);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(QStringLiteral("cmdHint")); });
    connect(cmd実行, &QToolButton::clicked, this, &FrmDataConversion::cmd実行_Click);
    connect(cmd閉じる, &QToolButton::clicked, this, &FrmDataConversion::cmd閉じる_Click);
    // Load: the folder the free edition used, offered at each opening.
    txtDataPath->setText(QString::fromUtf16(kPreviousDataFolder));
    widgets::centerWindow(this);
}

void FrmDataConversion::buildLayout() {
    QWidget* p = panel();
    Label2 = label(QStringLiteral("Label2"), {}, p, 0, 0, 7050, 720);
    Label2->setAutoFillBackground(true);
    QPalette band = Label2->palette();
    // The colour is written in blue-green-red order, so 80 is its blue part and the band is dark
    // blue.
    band.setColor(QPalette::Window, QColor(widgets::fromBgr(0x00800000)));
    Label2->setPalette(band);
    // Made after Label2 because later siblings are stacked above earlier ones: the title's 150 to
    // 570 lies within the band's 0 to 720 and would be hidden behind it.
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("フリー版からVanto版へのデータ変換"), p,
                   240, 150, 6570, 420);
    Label1->setFont(widgets::layoutFont(widgets::kPGothic, 14.25, true));
    QPalette title = band;
    title.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(title);

    imContainer3D2 = new widgets::Frame3D(p, widgets::Frame3D::Bevel::Sunken);
    imContainer3D2->setObjectName(QStringLiteral("imContainer3D2"));
    core::paintPanel(imContainer3D2);
    imContainer3D2->setTwipsGeometry(240, 960, 6570, 1440);
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("フリー版のデータフォルダ名"),
                   imContainer3D2, 240, 180, 4000);
    txtDataPath = new QLineEdit(imContainer3D2);
    txtDataPath->setObjectName(QStringLiteral("txtDataPath"));
    txtDataPath->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(txtDataPath, 240, 690, 5400, 360);
    // Centred on the path box: 630 + 480 / 2 and 690 + 360 / 2 are both 870. A change to one
    // height needs a new top as well.
    cmdCnv参照 = button(QStringLiteral("cmdCnv参照"), {}, QStyle::SP_DirOpenIcon, imContainer3D2,
                        5820, 630, 480, 480);

    Lbl説明 = label(QStringLiteral("Lbl説明"), {}, p, 240, 2640, 6570, 420);
    Lbl説明->setAutoFillBackground(true);
    QPalette white = Lbl説明->palette();
    white.setColor(QPalette::Window, Qt::white);
    Lbl説明->setPalette(white);

    cmdHint = button(QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion, p, 240, 3840,
                     600, 600);
    cmd実行 = button(QStringLiteral("cmd実行"), QStringLiteral("実　行"), QStyle::SP_MediaPlay, p,
                     4320, 3720, 1140, 840);
    cmd閉じる = button(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"),
                       QStyle::SP_DialogCloseButton, p, 5670, 3720, 1140, 840);
    cmd閉じる->setToolTip(QStringLiteral("データ変換フォームを閉じます。"));

    // Made last so that it is stacked above the folder frame. It is placed at 1080 to 2280, inside
    // the frame's 960 to 2400, and Lbl説明 starts below both at 2640.
    CnRunMsg = addBusyPanel(TakeOverProgress().text(), 4800, 1200);
    CnRunMsg->setObjectName(QStringLiteral("CnRunMsg"));
    // Over the folder choice, which waits while a run goes on; the progress line stays in view.
    placeTwips(CnRunMsg, 1125, 1080, 4800, 1200);
}

void FrmDataConversion::cmdCnv参照_Click() {
    const QVariant folder = core::BrowseFolder(shell().ctx);
    // An invalid answer empties the box; the path that stood there before is not kept.
    txtDataPath->setText(folder.isValid() ? folder.toString() : QString());
}

void FrmDataConversion::cmd実行_Click() {
    // Declared outside the run's lambda, which completes it; the callbacks set here need only the
    // dialog, so they can be filled in beforehand.
    ConversionView view;
    view.stepText = [this](const QString& text) { showProgress(text); };
    view.rowName = [this](const QString& text) { Lbl説明->setText(text); };
    const ConversionOutcome outcome =
        core::RunCancellable(shell().ctx, *CnRunMsg, {}, [&](const auto& pulse) {
            // `pulse` exists only once RunCancellable calls the lambda, and it is captured by
            // reference, so `alive` may be called only while that call lasts.
            view.alive = [&pulse](const TakeOverProgress& p) { return pulse(p.text()); };
            return ExecChg97to2000(shell().ctx, txtDataPath->text(), view);
        });
    // After NoFile the line keeps its last text; after any other outcome the last step or row name
    // would be stale, so it is cleared.
    if (outcome != ConversionOutcome::NoFile) Lbl説明->clear();
}

void FrmDataConversion::cmd閉じる_Click() { close(); }

// The step's text is painted before the step runs; the rows' names show at the next paint.
void FrmDataConversion::showProgress(const QString& text) {
    Lbl説明->setText(text);
    // setText() alone only schedules a paint, which would wait until the event loop runs again.
    Lbl説明->repaint();
}

}  // namespace rivo::conversion
