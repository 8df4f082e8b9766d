/*
 * Builds the main menu window from a table of boxes and buttons, opens screens on its clicks, and
 * carries the program's start and end. The constructor does the whole layout; load() comes
 * afterwards, opens the data files and shows the window. Buttons with a target in the table go
 * through openTarget, while the action buttons are found again by name and connected one by one.
 * Closing the window asks the loaded screens first, then closes the databases and the remaining
 * windows.
 */
#include "core/ui/mainmenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStyle>

#include "core/compaction/compactdatabases.h"
#include "core/companysettings.h"
#include "core/context.h"
#include "core/datafile/datafilestart.h"
#include "core/schemaupgrade.h"
#include "core/schemaversion.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "core/ui/screenstyle.h"
#include "core/ui/screenwindow.h"
#include "platform/shell/openurl.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/windowregistry.h"

namespace rivo::core {

using widgets::Frame3D;
using widgets::PictureButton;

namespace {

// What one menu button does: open a screen (with or without a push), or run an action.
struct MenuButton {
    // Serves as the button's object name and as its key in m_buttons, so it must be unique across
    // all boxes.
    const char16_t* name;
    const char16_t* caption;
    const char16_t* target;  // screen opened; nullptr for the action buttons
    bool push;
    QStyle::StandardPixmap icon;
};

// One 3-D box of the menu with its buttons in rows, places in twips within the panel.
struct MenuBox {
    const char* name;
    int left, top, width, height;
    // Neither the list nor a row in it may be empty: buildLayout divides by both counts.
    QList<QList<MenuButton>> rows;
};

// The table is built on the first call and then kept. A new button with a target needs only an
// entry here; one with nullptr does nothing until buildLayout connects it by name.
const QList<MenuBox>& menuBoxes() {
    using S = QStyle;
    static const QList<MenuBox> boxes = {
        {"ImFrame3D2",
         135,
         720,
         3500,
         980,
         {{{u"cmdカレンダ", u"カレンダ入力", u"CalInput", true, S::SP_FileDialogDetailedView},
           {u"cmd売上伝票", u"売上伝票", u"Uden", true, S::SP_FileIcon},
           {u"cmd入金伝票", u"入金伝票", u"Nden", true, S::SP_DialogSaveButton}}}},
        {"ImFrame3D3",
         135,
         1755,
         3500,
         975,
         {{{u"cmd売上一覧", u"売上一覧", u"UriageList", true, S::SP_FileDialogListView},
           {u"cmd入金一覧", u"入金一覧", u"NyukinList", true, S::SP_FileDialogListView},
           {u"cmd請求一覧", u"請求一覧", u"SeikyuList", true, S::SP_FileDialogContentsView}}}},
        {"ImFrame3D4",
         135,
         2790,
         3500,
         975,
         {{{u"cmd顧客情報", u"顧客情報", u"Kokyaku", true, S::SP_DirHomeIcon},
           {u"cmd商品情報", u"商品情報", u"syohin", true, S::SP_DirIcon},
           {u"cmdコード表", u"コード表", u"CodeMaster", true, S::SP_FileDialogInfoView}}}},
        {"imContainer3D1",
         135,
         3825,
         5920,
         975,
         {{{u"cmd顧客別売上順位", u"売上順位", u"KokyakuJuni", true, S::SP_ArrowUp},
           {u"cmd商品売上順位", u"商品売上順位", u"SyohinJuni", true, S::SP_ArrowUp},
           {u"cmd売上日計", u"日計", u"DaysList", true, S::SP_FileDialogListView},
           {u"cmd売上月計", u"月計", u"MonthList", true, S::SP_FileDialogListView},
           {u"cmd領収証", u"領収証", u"Frm領収書", false, S::SP_FileIcon},
           {u"cmd最適化", u"最適化", nullptr, false, S::SP_DriveHDIcon}}}},
        {"ImFrame3D5",
         3705,
         720,
         2370,
         2025,
         {{{u"cmd伝票設定", u"伝票設定", u"SetDenpyo", true, S::SP_DialogApplyButton},
           {u"cmd閉じる", u"終了", nullptr, false, S::SP_DialogCloseButton}},
          {{u"cmd情報", u"情報", nullptr, false, S::SP_MessageBoxInformation},
           {u"cmdHint", u"", nullptr, false, S::SP_MessageBoxQuestion},
           {u"cmdMEMO", u"メモ", nullptr, false, S::SP_FileDialogContentsView}}}},
        {"ImFrame3D7",
         3705,
         2790,
         2370,
         975,
         {{{u"cmd保守", u"保守", u"Hosyu", true, S::SP_BrowserReload},
           {u"cmd設定", u"設定", u"SettingInfo", true, S::SP_FileDialogDetailedView},
           {u"cmd自社情報", u"自社情報", u"JisyaInfo", true, S::SP_ComputerIcon}}}},
    };
    return boxes;
}

QString str(const char16_t* s) { return QString::fromUtf16(s); }

// The picture under the buttons that the fixed panel height leaves out of sight; a click
// opens the supplier's page when one is set.
class Logo : public QLabel {
public:
    Logo(AppShell& shell, QWidget* parent) : QLabel(parent), m_shell(shell) {
        setObjectName(QStringLiteral("Image1"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        shell::openUrl(m_shell.ctx.settings.SupportPageAddress);
    }

private:
    AppShell& m_shell;
};

// Pixels, unlike the twips of the table: they are applied to a frame's rectangle after
// setTwipsGeometry has converted it.
constexpr int kMargin = 4;
constexpr int kSpacing = 2;

}  // namespace

// The layout asks the shell which screens exist and sets the buttons' enabled state once, so the
// screens must be known to the shell before the menu is constructed.
MainMenu::MainMenu(AppShell& shell) : QWidget(nullptr), m_shell(shell) {
    setObjectName(str(kMainMenuName));
    setWindowTitle(QStringLiteral("  メインメニュー") + QString(32, QLatin1Char(' ')));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildLayout();
}

void MainMenu::buildLayout() {
    auto* panel = new Frame3D(this);
    panel->setObjectName(QStringLiteral("ImFrame3D1"));
    panel->setTwipsGeometry(0, 0, 6240, 4905);
    paintPanel(panel);

    auto* titleBox = new Frame3D(panel, Frame3D::Bevel::Sunken);
    titleBox->setObjectName(QStringLiteral("ImFrame3D10"));
    titleBox->setTwipsGeometry(915, 165, 4575, 450);
    paintPanel(titleBox);
    m_title = new QLabel(titleBox);
    m_title->setObjectName(QStringLiteral("LblTitle"));
    m_title->setFont(widgets::layoutFont(widgets::kPGothic, 14.25, true));
    m_title->setAlignment(Qt::AlignCenter);
    widgets::setBackColor(m_title, PanelBackColor);
    widgets::setForeColor(m_title, TitleForeColor);
    // Taken after the title box has its size; the label does not follow later changes, which the
    // fixed window size makes unnecessary.
    m_title->setGeometry(titleBox->contentsRect());

    for (const MenuBox& box : menuBoxes()) {
        auto* frame = new Frame3D(panel);
        frame->setObjectName(QString::fromLatin1(box.name));
        frame->setTwipsGeometry(box.left, box.top, box.width, box.height);
        paintPanel(frame);
        const QRect inner = frame->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
        // Rows share the height left after the gaps, rounded down. At 15 twips to the pixel a box
        // of 2025 is 135 high and 127 inside the margins, so two rows get (127 - 2) / 2 = 62 each
        // and one pixel stays free at the bottom.
        const int rowHeight =
            (inner.height() - kSpacing * (int(box.rows.size()) - 1)) / int(box.rows.size());
        for (int r = 0; r < box.rows.size(); ++r) {
            const QList<MenuButton>& row = box.rows[r];
            const int n = int(row.size());
            // Each row is divided by its own count, so buttons of different rows need not line up:
            // 150 pixels give two buttons (150 - 2) / 2 = 74 each, but three (150 - 4) / 3 = 48.
            const int width = (inner.width() - kSpacing * (n - 1)) / n;
            for (int i = 0; i < n; ++i) {
                const QRect place(inner.left() + i * (width + kSpacing),
                                  inner.top() + r * (rowHeight + kSpacing), width, rowHeight);
                addButton(frame, str(row[i].name), str(row[i].caption), place, row[i].icon);
            }
        }
        // Runs after the loop above has filled m_buttons, from which the buttons are fetched by
        // name. Entries without a target are passed over here and connected further down.
        for (const auto& row : box.rows) {
            for (const MenuButton& b : row) {
                PictureButton* button = m_buttons.value(str(b.name));
                if (b.target) {
                    const QString target = str(b.target);
                    // A screen the program does not have yet keeps its button disabled.
                    button->setEnabled(m_shell.hasScreen(target));
                    connect(button, &QAbstractButton::clicked, this,
                            [this, target, push = b.push] { openTarget(target, push); });
                }
            }
        }
    }

    connect(button(QStringLiteral("cmd最適化")), &QAbstractButton::clicked, this,
            &MainMenu::Exec最適化);
    // Goes through closeEvent like the title bar's close button, so the screens are asked here
    // too.
    connect(button(QStringLiteral("cmd閉じる")), &QAbstractButton::clicked, this, &QWidget::close);
    connect(button(QStringLiteral("cmd情報")), &QAbstractButton::clicked, this,
            [this] { m_shell.showScreen(str(kAboutName), false); });
    connect(button(QStringLiteral("cmdHint")), &QAbstractButton::clicked, this,
            [this] { openHint(objectName(), QStringLiteral("cmdHint")); });
    connect(button(QStringLiteral("cmdMEMO")), &QAbstractButton::clicked, this,
            [this] { openHint(QStringLiteral("メモ"), QStringLiteral("cmdMEMO")); });
    button(QStringLiteral("cmd情報"))->setEnabled(m_shell.hasScreen(str(kAboutName)));
    for (const char16_t* name : {u"cmdHint", u"cmdMEMO"})
        button(str(name))->setEnabled(m_shell.hasScreen(str(kHintName)));

    auto* logo = new Logo(m_shell, panel);
    widgets::placeTwips(logo, 300, 5040, 5580, 720);

    setFixedSize(widgets::px(6240), widgets::px(4905));
}

// Also enters the button in m_buttons, on which the connections in buildLayout rely. A button
// without a caption gets a tooltip instead, as its picture alone would not name it.
PictureButton* MainMenu::addButton(QWidget* box, const QString& name, const QString& caption,
                                   QRect place, int icon) {
    PictureButton* button = menuButton(name, caption, QStyle::StandardPixmap(icon), box);
    button->setGeometry(place);
    if (caption.isEmpty()) button->setToolTip(QStringLiteral("ヒント"));
    m_buttons.insert(name, button);
    return button;
}

// With push, the menu hands itself to StackForm before the target is shown; without it, only
// showScreen runs.
void MainMenu::openTarget(const QString& target, bool push) {
    if (push) StackForm(m_shell, QStringLiteral("PUSH"), this);
    m_shell.showScreen(target, push);
    // The slip-form screen changes the settings the moment it opens.
    if (target == QStringLiteral("SetDenpyo")) LoadJisyaInfo(m_shell.ctx);
}

// The hint fields are written before the screen is shown, so that they are in place when it opens.
// formName need not be a window's name: the memo button passes "メモ" and shares the hint screen
// this way. The title goes along with its padding spaces.
void MainMenu::openHint(const QString& formName, const QString& buttonName) {
    m_shell.hint.HintFormName = formName;
    m_shell.hint.HintCtlName = buttonName;
    m_shell.hint.HintFormTitle = windowTitle();
    m_shell.showScreen(str(kHintName), false);
}

// Returns false before anything is shown when the data files do not open. Otherwise the window
// appears first and the remaining steps run behind it, so the title stays blank until they are
// done.
bool MainMenu::load() {
    if (!OpenDataFilesAtStart(m_shell.ctx)) return false;
    show();
    widgets::centerWindow(this);
    CreateNewTable(m_shell.ctx);
    LoadJisyaInfo(m_shell.ctx);
    m_title->setText(QStringLiteral("RIVO 販売Sellora Vanto Ver ") + str(kSchemaVersion));
    return true;
}

// The callback uses repaint(), which draws at once, where update() would wait for the event loop.
// The core:: prefix is needed because this method hides the free function of the same name.
void MainMenu::Exec最適化() {
    core::Exec最適化(m_shell.ctx, [this] { repaint(); });
}

// The first screen that refuses stops the closing, with the databases still open and the later
// screens not asked. Nothing may be closed before this loop has ended, or a refusal would leave
// the program half shut.
void MainMenu::closeEvent(QCloseEvent* event) {
    // A screen holding unregistered entries may keep the program open.
    for (const QString& name : m_shell.windows.loadedNames()) {
        auto* screen = qobject_cast<ScreenWindow*>(m_shell.windows.find(name));
        // Null for a loaded window that is not a ScreenWindow; such a window has no say in the
        // closing.
        if (screen && !screen->confirmClose()) {
            event->ignore();
            return;
        }
    }
    // Databases first, so screens closing after them cannot write half a step.
    m_shell.ctx.closeDatabases();
    // The menu is left out because it is already closing through this event.
    m_shell.windows.closeAllExcept(this);
    event->accept();
}

}  // namespace rivo::core
