/*
 * Builds a complete settings window from a profile and connects its buttons to the clear, read and
 * register steps. The constructor lays out picture, panel, help and buttons, then shows the
 * initial values, the defaults and the stored row, each over the one before. Clearing and reading
 * follow one path: collect what the controls show, let the row logic change that set, and show it
 * again. Nothing reaches the table until 登録 is pressed. All layout figures are in twips.
 */
#include "printsettings/common/ui/printformdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/context.h"
#include "core/helpers/smallhelpers.h"
#include "core/paperpicture.h"
#include "core/ui/appshell.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/screenstyle.h"
#include "platform/shell/fontfaces.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/colorswatch.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"
#include "printsettings/common/printformentry.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/common/ui/fieldcontrol.h"
#include "printsettings/common/ui/sheetguide.h"

namespace rivo::printsettings {

namespace {

constexpr int kMargin = 180;
constexpr int kGap = 150;
constexpr int kRowHeight = 330;
constexpr int kButtonWidth = 720;
constexpr double kLabelPoints = 9.75;
const QColor kHelpBack{widgets::fromBgr(0x00C0FFFF)};

// A caption wider than its place at the panel's size steps down until it fits, rather than
// losing its end (the IPA faces run wider than the ones the places were drawn for).
void fitCaption(QLabel* label) {
    // The label must already have its place, because the text is measured against its present
    // width.
    QFont font = label->font();
    // At 7 points the shrinking stops even if the caption still does not fit. From 9.75 that is at
    // most eleven steps of 0.25.
    while (font.pointSizeF() > 7 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

}  // namespace

PrintFormDialog::PrintFormDialog(core::AppShell& shell, const PrintFormProfile& profile,
                                 shell::FontFaces& fonts)
    : core::ScreenWindow(shell, profile.name, profile.caption, profile.width, profile.height),
      m_profile(profile),
      m_fonts(fonts) {
    setFont(widgets::layoutFont(widgets::kPGothic, kLabelPoints));
    const QString picture = core::PaperPicturePath(shell.ctx.paths.PaperFolder, profile.sheetModel,
                                                   core::PaperPicture::Large);
    Picture1 = new SheetGuide(picture, profile.guide, panel());
    if (profile.pictureBack) Picture1->setGround(widgets::fromBgr(*profile.pictureBack));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    widgets::placeTwips(Picture1, profile.pictureAt.x(), profile.pictureAt.y(),
                        profile.pictureWidth, profile.pictureHeight);

    // With the default picture width this is 180 + 5235 + 150 = 5565, where the panel and the help
    // column begin.
    const int left = kMargin + profile.pictureWidth + kGap;
    auto* settings = new widgets::Frame3D(panel());
    // An unset QRect is invalid, so a profile without a box of its own gets the space right of the
    // picture, less a gap at the window's edge.
    const QRect box = profile.panelBox.isValid()
                          ? profile.panelBox
                          : QRect(left, kMargin, profile.width - left - kGap, profile.panelHeight);
    settings->setTwipsGeometry(box.x(), box.y(), box.width(), box.height());
    core::paintPanel(settings);
    buildPanel(settings);
    // Passes the bottom edge of the calculated panel: its top margin plus its height.
    buildHelpAndButtons(kMargin + profile.panelHeight);
    // Comes after all the widgets are built, since findChild sees only existing children, and
    // after buildPanel, whose order a profile's own list overrides.
    applyTabOrder();
    if (profile.sizable) {
        // The panel keeps its size and place; the frame only gains room around it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Qt hides a visible window when its flags change, so this is done before the window is
        // first shown.
        setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    }

    // Gives the line colour a defined black first, in case neither the defaults nor a stored row
    // supplies one.
    showValues(InitialShown(profile));
    // Must precede the read: it fills the combo lists and supplies the values that remain when
    // there is no row or a column is missing.
    Clear印刷設定();
    Read印刷設定();
    txtヘルプ->setPlainText(
        core::GetHelpText(shell.ctx, QStringLiteral("印刷設定"), profile.helpKey));
    // Taken before this window is shown, while the active window is still the one it was opened
    // from. Without an owner the window is centred on the screen.
    QWidget* owner = QApplication::activeWindow();
    widgets::centerWindow(this, profile.centerOnOwner && owner != this ? owner : nullptr);
}

void PrintFormDialog::applyTabOrder() {
    QWidget* previous = nullptr;
    for (const QString& name : m_profile.tabOrder) {
        QWidget* w = findChild<QWidget*>(name);
        // A name with no widget is passed over, and the chain links its neighbours directly.
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    // Focus goes to the first name in the list only; if that widget does not exist, the focus is
    // left as it is.
    if (QWidget* first = m_profile.tabOrder.isEmpty()
                             ? nullptr
                             : findChild<QWidget*>(m_profile.tabOrder.first()))
        first->setFocus();
}

// Defaulted here, where FieldControl is a complete type, as deleting the held controls requires.
PrintFormDialog::~PrintFormDialog() = default;

void PrintFormDialog::buildPanel(QWidget* settings) {
    // Every field gets a control before the panel is laid out, so a field the panel does not place
    // is still cleared, read and registered.
    for (const PrintFormField& f : m_profile.fields) {
        auto control = std::make_unique<FieldControl>(f, settings);
        if (auto* swatch = qobject_cast<widgets::ColorSwatch*>(control->widget()))
            connect(swatch, &widgets::ColorSwatch::doubleClicked, this,
                    &PrintFormDialog::pickLineColor);
        m_controls.push_back(std::move(control));
    }
    QWidget* previous = nullptr;
    for (const PanelItem& item : m_profile.panel) {
        const bool placed = item.top >= 0;
        // Row 3 at the default pitch of 375 starts at 150 + 1125 = 1275, measured inside the
        // panel. A top of 0 or more replaces the row's place.
        const int top = placed ? item.top : 150 + item.row * m_profile.rowPitch;
        if (!item.text.isEmpty()) {
            QLabel* label = core::panelLabel(item.text, settings, m_profile.labelPoints);
            if (m_profile.systemLabelColour) label->setPalette(settings->palette());
            if (item.color) widgets::setForeColor(label, widgets::fromBgr(*item.color));
            // A label in a row sits 30 lower than a control and is 330 - 45 = 285 high, which
            // leaves 15 free below it. One with its own place is put exactly there.
            if (placed)
                widgets::placeTwips(label, item.left, top, item.width,
                                    item.height ? item.height : 285);
            else
                widgets::placeTwips(label, item.left, top + 30, item.width, kRowHeight - 45);
            // Follows the placing, which gives the label the width it is fitted to.
            fitCaption(label);
            continue;
        }
        QWidget* w = control(item.control);
        // An item naming no known control takes no space and no part in the tab order.
        if (!w) continue;
        // Check boxes stand at their row's middle; the rest fill the row.
        widgets::placeTwips(w, item.left, top, item.width, item.height ? item.height : kRowHeight);
        // Links only placed controls, in panel order; labels do not interrupt the chain.
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
}

void PrintFormDialog::buildHelpAndButtons(int panelBottom) {
    const int left = kMargin + m_profile.pictureWidth + kGap;
    const int right = m_profile.width - kGap;
    // A panel height of 4000 gives a panel bottom of 4180 and a help top of 4600; the 420 between
    // them leaves room for the heading.
    const int helpTop = panelBottom + 420;
    const int bottom = m_profile.height - 200;

    auto* label = core::panelLabel(QStringLiteral("設定のヒント"), panel(), m_profile.labelPoints);
    widgets::placeTwips(label, left + 60, panelBottom + 120, 1365, 285);
    txtヘルプ = new QPlainTextEdit(panel());
    txtヘルプ->setObjectName(QStringLiteral("txtヘルプ"));
    txtヘルプ->setReadOnly(true);
    txtヘルプ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widgets::setBackColor(txtヘルプ, kHelpBack);

    // Each entry points at the member that receives its button, so the placing code can reach the
    // buttons by index. The order must match the profile's buttonBoxes, and it is also the order
    // of the column from top to bottom.
    struct Button {
        widgets::PictureButton** slot;
        const char16_t* name;
        const char16_t* caption;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton},
        {&cmd読込, u"cmd読込", u"読込", QStyle::SP_DialogOpenButton},
        {&cmd登録, u"cmd登録", u"登録", QStyle::SP_DialogSaveButton},
        {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton},
    };
    // Fills the members first; the layouts below use them.
    for (Button& b : buttons)
        *b.slot = core::menuButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption),
                                   b.icon, panel());
    // The profile's own places count only when the help box is valid and there are exactly four
    // button boxes; otherwise one of the calculated layouts is used.
    if (m_profile.helpBox.isValid() && m_profile.buttonBoxes.size() == 4) {
        const QRect l = m_profile.helpLabelBox, h = m_profile.helpBox;
        widgets::placeTwips(label, l.x(), l.y(), l.width(), l.height());
        widgets::placeTwips(txtヘルプ, h.x(), h.y(), h.width(), h.height());
        for (int i = 0; i < 4; ++i) {
            const QRect& b = m_profile.buttonBoxes[i];
            widgets::placeTwips(*buttons[i].slot, b.x(), b.y(), b.width(), b.height());
        }
    } else if (m_profile.buttonBlock) {
        // Two by two at the lower right: 読込 and 閉じる above, 登録 and クリア below.
        const int h = std::min(780, (bottom - helpTop) / 2 - 15);
        // Two columns of 720 with 15 between them: the left one starts 1455 before the right edge,
        // the right one 720 before it.
        const int x1 = right - 2 * kButtonWidth - 15, x2 = right - kButtonWidth;
        widgets::placeTwips(cmd読込, x1, bottom - 2 * h - 15, kButtonWidth, h);
        widgets::placeTwips(cmd閉じる, x2, bottom - 2 * h - 15, kButtonWidth, h);
        widgets::placeTwips(cmd登録, x1, bottom - h, kButtonWidth, h);
        widgets::placeTwips(cmdクリア, x2, bottom - h, kButtonWidth, h);
        // The help text takes what is left beside the buttons, stopping 120 short of them.
        widgets::placeTwips(txtヘルプ, left, helpTop, x1 - 120 - left, bottom - helpTop);
    } else {
        // With 2400 to share, each button gets 2400 / 4 - 15 = 585, and four of them with their
        // gaps fill the height. With more room they stop growing at 780.
        const int h = std::min(780, (bottom - helpTop) / 4 - 15);
        int top = helpTop;
        for (Button& b : buttons) {
            widgets::placeTwips(*b.slot, right - kButtonWidth, top, kButtonWidth, h);
            top += h + 15;
        }
        widgets::placeTwips(txtヘルプ, left, helpTop, right - kButtonWidth - 120 - left,
                            bottom - helpTop);
    }
    // Done after the branches, because the first one may have moved the heading to a place of
    // another width.
    fitCaption(label);
    connect(cmd閉じる, &QToolButton::clicked, this, &QWidget::close);
    connect(cmd読込, &QToolButton::clicked, this, &PrintFormDialog::Read印刷設定);
    // The values are collected at the moment of the click. The result is not used, so the window
    // stays open whether or not the row was stored.
    connect(cmd登録, &QToolButton::clicked, this,
            [this] { RegisterPrintForm(shell().ctx, m_profile, shown()); });
    connect(cmdクリア, &QToolButton::clicked, this, &PrintFormDialog::Clear印刷設定);
}

QWidget* PrintFormDialog::control(const QString& name) const {
    for (const auto& c : m_controls) {
        if (c->field().control == name) return c->widget();
        // The hidden colour number has a name of its own, so a panel item can refer to it
        // separately from its swatch.
        if (c->colorNumber() && c->colorNumber()->objectName() == name) return c->colorNumber();
    }
    return nullptr;
}

ShownValues PrintFormDialog::shown() const {
    ShownValues values;
    // Keyed by column name, not control name, as the row logic expects.
    for (const auto& c : m_controls) values.insert(c->field().field, c->shown());
    return values;
}

void PrintFormDialog::showValues(const ShownValues& values) {
    for (const auto& c : m_controls) {
        const auto it = values.constFind(c->field().field);
        // A field absent from the set leaves its control untouched, which lets InitialShown pass
        // the line colour alone.
        if (it != values.constEnd()) c->show(*it);
    }
}

void PrintFormDialog::Clear印刷設定() {
    // Starts from the present state, so fields without a clear default come through unchanged.
    ShownValues values = shown();
    ClearShown(m_profile, m_fonts.installedFaces(), values);
    showValues(values);
}

void PrintFormDialog::Read印刷設定() {
    const std::optional<QVariantHash> row = ReadPrintFormRow(shell().ctx, m_profile.code);
    // A form never registered, or a table that cannot be read, leaves the controls as they are.
    if (!row) return;
    ShownValues values = shown();
    ReadShown(m_profile, *row, values);
    showValues(values);
}

void PrintFormDialog::pickLineColor() {
    // The picker opens on the window's text colour, not the swatch's: it preselects nothing.
    const int chosen = core::PickColor(
        shell().ctx, int(widgets::toBgr(palette().color(QPalette::WindowText).rgb())));
    // -1 means that no colour was picked; the swatch and its number stay as they were.
    if (chosen == -1) return;
    // Updates the controls only; the colour is stored with the next 登録.
    for (const auto& c : m_controls)
        if (c->field().kind == FieldKind::LineColor) c->pickColor(chosen);
}

}  // namespace rivo::printsettings
