/*
 * Builds the window that the analysis screens share and runs their cycle of choosing a period,
 * reading, showing and printing. The constructor makes the controls and wires them but calls no
 * hook of the derived screen; that screen calls open() from its own constructor, which formats the
 * window and clears it. A read goes through the busy panel to readList(), and showRead() turns the
 * outcome into total, grid and focus. The grid shows the screen's work table, so a read or a clear
 * must change that table before the grid is refreshed.
 */
#include "analysis/ui/analysisframe.h"

#include <QHeaderView>
#include <QLabel>

#include "core/context.h"
#include "core/datetext.h"
#include "core/messages/showmsg.h"
#include "core/stepperiod.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "core/ui/screenstyle.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keylegend.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::analysis {

namespace {

constexpr int kButtonWidth = 660;
constexpr int kFilterTop = 720;
constexpr int kRowHeight = 420;

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = core::panelLabel(text, parent, 12);
    widgets::placeTwips(l, left, top, width, 330);
    return l;
}

template <class W>
W* placed(W* w, QWidget* parent, const QString& name, int left, int top, int width) {
    w->setParent(parent);
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    widgets::placeTwips(w, left, top, width, 330);
    return w;
}

widgets::PictureButton* button(QWidget* parent, const QString& name, const QString& text,
                               QStyle::StandardPixmap icon, int left, int top, int width,
                               int height) {
    widgets::PictureButton* b = core::menuButton(name, text, icon, parent);
    widgets::placeTwips(b, left, top, width, height);
    return b;
}

}  // namespace

// The design is kept by reference and must outlive the window. wireEvents() comes last because it
// connects buttons and boxes that the two build steps create. The derived screen's overrides can't
// run here, since its part doesn't exist yet; open() runs them.
AnalysisFrame::AnalysisFrame(core::AppShell& shell, const FrameDesign& design)
    : core::ScreenWindow(shell, QString::fromUtf16(design.name), QString::fromUtf16(design.caption),
                         design.width, design.height),
      m_design(design) {
    buildLayout();
    buildPanels();
    wireEvents();
}

AnalysisFrame::~AnalysisFrame() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void AnalysisFrame::buildLayout() {
    QWidget* p = panel();
    cmdMonBef =
        button(p, QStringLiteral("cmdMonBef"), {}, QStyle::SP_ArrowLeft, 120, 150, 450, 420);
    cmdMonNext =
        button(p, QStringLiteral("cmdMonNext"), {}, QStyle::SP_ArrowRight, 600, 150, 450, 420);
    m_period = new widgets::Frame3D(p);
    m_period->setObjectName(QStringLiteral("ImFrame3D3"));
    caption(m_period, QString::fromUtf16(m_design.periodLabel), 60, 75, 700);
    txt開始 = placed(new widgets::DateBox, m_period, QStringLiteral("txt開始"), 0, 75, 1000);
    // An endLeft of 0 leaves txt終了 and m_tilde null, so shared code has to test them. The western
    // places decide this for both era styles, so a design must have an end box in both or in
    // neither.
    if (m_design.western.endLeft) {
        m_tilde = caption(m_period, QStringLiteral("～"), 0, 75, 330);
        m_tilde->setObjectName(QStringLiteral("lblから"));
        txt終了 = placed(new widgets::DateBox, m_period, QStringLiteral("txt終了"), 0, 75, 1000);
    }
    for (widgets::DateBox* box : {txt開始, txt終了})
        if (box) box->setTodaySource([this] { return shell().ctx.today(); });

    const int totalTop = kFilterTop + m_design.filterRows * kRowHeight;
    caption(p, QString::fromUtf16(m_design.totalLabel), 120, totalTop, 1100);
    txt合計 = placed(new widgets::NumberBox, p, QStringLiteral("txt合計"), 1260, totalTop, 1600);
    txt合計->setDisplayPattern(QStringLiteral("##,###,###,###"));
    txt合計->setRange(-Money::fromYen(99999999999), Money::fromYen(99999999999));
    txt合計->setReadOnly(true);

    const int buttonsLeft = hintLeft() + 570;
    // The first entry of each tuple is the address of the button's member, which the loop fills.
    // The key names are only shown; wireEvents() maps the keys, so a change must be made in both
    // places.
    const std::tuple<widgets::PictureButton**, const char16_t*, const char16_t*,
                     QStyle::StandardPixmap, const char16_t*>
        row[] = {{&cmd読込, u"cmd読込", u"読込", QStyle::SP_BrowserReload, u""},
                 {&cmd戻る, u"cmd戻る", u"戻る", QStyle::SP_ArrowBack, u"F1"},
                 {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", QStyle::SP_DesktopIcon, u"F2"},
                 {&cmd印刷, u"cmd印刷", u"印刷", QStyle::SP_FileIcon, u"F7"},
                 {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton, u"F9"},
                 {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton,
                  m_design.escInLegend ? u"ESC" : u""}};
    auto* legend = new QWidget(p);
    legend->setObjectName(QStringLiteral("Label37"));
    widgets::placeTwips(legend, buttonsLeft, kFilterTop + 630, 6 * kButtonWidth, 255);
    int i = 0;
    for (const auto& [member, name, text, icon, key] : row) {
        *member = button(p, QString::fromUtf16(name), QString::fromUtf16(text), icon,
                         buttonsLeft + i * kButtonWidth, kFilterTop, kButtonWidth, 600);
        // Each key name stands centred under the button it presses.
        auto* label = new widgets::KeyLegend(QString::fromUtf16(key), legend);
        label->setAlignment(Qt::AlignCenter);
        widgets::placeTwips(label, i * kButtonWidth, 0, kButtonWidth, 255);
        ++i;
    }
    cmdHint = button(p, QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion, hintLeft(),
                     kFilterTop + 60, 450, 450);

    // With two filter rows the grid starts at 1560 + 480 = 2040. Without filters, 1200 would run
    // into the button row and its legend, which ends at 1605, so 1740 is the least.
    const int gridTop = std::max(totalTop + 480, 1740);
    Grid明細 = new grid::DataGrid(p);
    Grid明細->setObjectName(QStringLiteral("Grid明細"));
    widgets::placeTwips(Grid明細, 120, gridTop, m_design.width - 240,
                        m_design.height - gridTop - 120);
    Grid明細->verticalHeader()->hide();
    Grid明細->setColumns(m_design.columns);
}

void AnalysisFrame::buildPanels() {
    CnlblMsg = addBusyPanel(QString::fromUtf16(m_design.busyText), 3600, 600);
    CnlblMsg->setObjectName(QStringLiteral("CnlblMsg"));

    SelEnt = new widgets::Frame3D(panel());
    SelEnt->setObjectName(QStringLiteral("SelEnt"));
    widgets::placeTwips(SelEnt, m_design.width - 3450, 120, 3270, 1080);
    const std::pair<const char16_t*, QStyle::StandardPixmap> subs[] = {
        {u"印刷", QStyle::SP_FileIcon},
        {u"ﾌﾟﾚﾋﾞｭｰ", QStyle::SP_FileDialogContentsView},
        {u"ｷｬﾝｾﾙ", QStyle::SP_DialogCancelButton}};
    // The index is the answer cmd印刷サブ_Click() gets: 0 prints, 1 previews, 2 cancels. The order of
    // the captions must stay in step with it.
    for (int i = 0; i < 3; ++i) {
        auto* b =
            button(SelEnt, QStringLiteral("cmd印刷サブ(%1)").arg(i),
                   QString::fromUtf16(subs[i].first), subs[i].second, 90 + i * 1020, 90, 1020, 900);
        connect(b, &QToolButton::clicked, this, [this, i] { cmd印刷サブ_Click(i); });
    }
    SelEnt->hide();
}

void AnalysisFrame::wireEvents() {
    connect(cmd読込, &QToolButton::clicked, this, &AnalysisFrame::cmd読込_Click);
    connect(cmdMonBef, &QToolButton::clicked, this, [this] { stepPeriod(-1); });
    connect(cmdMonNext, &QToolButton::clicked, this, [this] { stepPeriod(+1); });
    connect(cmdクリア, &QToolButton::clicked, this, &AnalysisFrame::cmdクリア_Click);
    connect(cmd印刷, &QToolButton::clicked, this, [this] {
        SelEnt->show();
        SelEnt->raise();
    });
    connect(cmd戻る, &QToolButton::clicked, this, &AnalysisFrame::goBack);
    connect(cmdメニュー, &QToolButton::clicked, this, &AnalysisFrame::goToMenu);
    connect(cmd閉じる, &QToolButton::clicked, this, &AnalysisFrame::closeScreen);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    connect(Grid明細, &grid::DataGrid::doubleClicked, this, [this](int) { drillDown(); });
    // Both boxes are used without a test, so a design may set fillOnLeave only if it has an end
    // box. A date already entered is kept.
    if (m_design.fillOnLeave) {
        connect(txt開始, &widgets::DateBox::left, this, [this] {
            if (txt開始->isEmpty())
                txt開始->setValue(core::parseDateText(core::FirstDayOfMonth(shell().ctx)));
        });
        connect(txt終了, &widgets::DateBox::left, this, [this] {
            if (txt終了->isEmpty())
                txt終了->setValue(core::parseDateText(core::LastDayOfMonth(shell().ctx)));
        });
    }
    const std::pair<int, widgets::PictureButton*> keyed[] = {{Qt::Key_F1, cmd戻る},
                                                             {Qt::Key_F2, cmdメニュー},
                                                             {Qt::Key_F7, cmd印刷},
                                                             {Qt::Key_F9, cmdクリア}};
    // Keys click the buttons instead of calling the handlers, so a disabled button also ignores
    // its key.
    for (const auto& [key, b] : keyed) keys()->map(key, [b] { b->click(); });
    if (m_design.escAsClose)
        keys()->map(Qt::Key_Escape, [this] { cmd閉じる->click(); });
    else
        keys()->map(Qt::Key_Escape, [this] { close(); });
}

// To be called from the constructor of the concrete screen, where its overrides are in force.
// Forminit() has to come first, since it binds the grid that a clear goes on to refresh.
void AnalysisFrame::open() {
    Forminit();
    clearScreen();
}

void AnalysisFrame::Forminit() {
    core::Context& ctx = shell().ctx;
    Grid明細->bindTable(ctx.WorkDb, QString::fromUtf16(m_design.table), {}, {},
                        QStringLiteral("rowid"));
    const bool western = text::isWesternEra(ctx.settings.EraDisplaySetting);
    const FrameDesign::BoxPlaces& at = western ? m_design.western : m_design.era;
    const text::DateBoxFormats f =
        PeriodDates::boxFormats(m_design.box, ctx.settings.EraDisplaySetting);
    // With an end box, the start box ends where the tilde begins: the customer ranking's western
    // start box lies at 2160 - 1320 = 840. With a single box, tildeLeft is already its left edge,
    // 780 on the daily totals.
    const int startLeft = at.endLeft ? at.tildeLeft - at.box : at.tildeLeft;
    for (widgets::DateBox* box : {txt開始, txt終了}) {
        if (!box) continue;
        box->setEditPattern(f.edit);
        box->setDisplayPattern(f.display);
        box->setCalendarTitlePattern(f.calendarTitle);
        widgets::placeTwips(box, box == txt開始 ? startLeft : at.endLeft, 75, at.box, 330);
    }
    if (m_tilde) widgets::placeTwips(m_tilde, at.tildeLeft, 75, at.endLeft - at.tildeLeft, 330);
    widgets::placeTwips(m_period, 1140, 120, at.panel, 480);
    formInitExtra();
}

// Counts from the right edge: a margin of 150, six buttons, and 570 for the hint button with its
// gap. A width of 9405 gives 4725.
int AnalysisFrame::hintLeft() const { return m_design.width - 150 - 6 * kButtonWidth - 570; }

// Row and column count from 0. For the product ranking, 10995 wide with two columns, hintLeft() is
// 6315 and the pitch 3067, so a control is 1807 wide and the second one ends at 6134. The least of
// 1 keeps a design without filter columns from dividing by zero.
QWidget* AnalysisFrame::placeFilter(QWidget* control, const QString& name, const QString& text,
                                    int row, int column) {
    // The columns share the width left of the hint button, so the last one never covers it.
    const int pitch = std::min(3500, (hintLeft() - 180) / std::max(1, m_design.filterColumns));
    const int left = 120 + column * pitch;
    const int top = kFilterTop + row * kRowHeight;
    caption(panel(), text, left, top, 1100);
    return placed(control, panel(), name, left + 1140, top, std::min(2100, pitch - 1260));
}

// The row lies at 1650, just below the legend, and ends at 1980, which fits above the grid only
// when at least two filter rows push the grid down to 2040.
QWidget* AnalysisFrame::placeRight(QWidget* control, const QString& name, const QString& text) {
    const int left = m_design.width - 150 - 3500;
    caption(panel(), text, left, kFilterTop + 930, 1100);
    return placed(control, panel(), name, left + 1140, kFilterTop + 930, 2100);
}

void AnalysisFrame::cmd読込_Click() {
    CnlblMsg->run([this] { showRead(readList()); });
}

// The empty test protects stepBoxes(), which takes the dates out of the boxes without asking. The
// end box is tested only for Range; the daily totals have none.
void AnalysisFrame::stepPeriod(int direction) {
    if (txt開始->isEmpty() || (m_design.box == PeriodDates::Box::Range && txt終了->isEmpty()))
        return;
    // The month buttons start at once, without waiting for a redraw.
    CnlblMsg->run(
        [this, direction] {
            stepBoxes(direction);
            // The total goes blank before the read, so the old period's sum doesn't stand beside
            // the new dates.
            txt合計->clearValue();
            showRead(readList());
        },
        {}, false);
}

// Both new dates come from one step over the old pair, so they are computed before either box is
// changed. A screen without an end box must override this, as the daily totals do.
void AnalysisFrame::stepBoxes(int direction) {
    const core::BillingPeriod p =
        core::StepPeriod(*txt開始->value(), *txt終了->value(), 0, direction);
    txt開始->setValue(p.start);
    txt終了->setValue(p.end);
}

void AnalysisFrame::cmdクリア_Click() {
    clearScreen();
    txt開始->setFocus();
}

// The panel closes on every choice. printList() runs only with a print target and context present,
// so a screen's print method can use both pointers directly.
void AnalysisFrame::cmd印刷サブ_Click(int index) {
    SelEnt->hide();
    if (index == 2 || !shell().printTarget || !shell().printContext) return;
    printList(index == 1);
}

// A failed read goes through the same steps, so total and grid are already updated when the
// message appears. The focus is set after the message.
void AnalysisFrame::showRead(const ReadOutcome& outcome) {
    txt合計->setValue(outcome.total);
    Grid明細->refresh();
    if (!outcome.ok) core::ShowReadFailed(shell().ctx);
    if (outcome.rows > 0)
        Grid明細->setFocus();
    else if (m_design.focusStartWhenEmpty)
        txt開始->setFocus();
}

// Refreshing shows whatever the work table holds, so the caller must empty that table first or old
// rows stay in view.
void AnalysisFrame::clearFrame() {
    Grid明細->refresh();
    txt開始->clearValue();
    if (txt終了) txt終了->clearValue();
    txt合計->clearValue();
}

// Null is accepted, so a screen without an end box can pass txt終了 as it is.
QString AnalysisFrame::boxDate(widgets::DateBox* box) const {
    return box ? core::toDateText(box->value()) : QString();
}

}  // namespace rivo::analysis
