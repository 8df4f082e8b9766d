/*
 * Builds a small raised panel that collects a print date, a paper and a starting line, and reports
 * the pressed button through two callbacks. It starts hidden; open shows it and a press on any of
 * its buttons hides it again. The papers come from resetPapers, while the start lines are rebuilt
 * by open and whenever the paper box is left. The owner sets the callbacks after construction and
 * can read the date and start line back through the accessors while print runs.
 */
#include "ledgerlist/ui/salesprintpanel.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "core/ui/screenstyle.h"
#include "ledgerlist/ledgercardprint.h"
#include "platform/text/datetext.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::ledgerlist {

using widgets::placeTwips;

namespace {

const QStringList kPapers = {QStringLiteral("LC-610"), QStringLiteral("LC-620"),
                             QStringLiteral("A4白紙")};

template <class W>
W* boxed(W* w, const QString& name, int top) {
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    placeTwips(w, 1200, top, 1440, 330);
    return w;
}

}  // namespace

SalesPrintPanel::SalesPrintPanel(QWidget* parent, std::function<QDate()> today)
    : widgets::Frame3D(parent, widgets::Frame3D::Bevel::Raised) {
    setObjectName(QStringLiteral("SelEnt"));
    core::paintPanel(this);
    const struct {
        const char16_t* caption;
        QStyle::StandardPixmap picture;
    } buttons[] = {{u"印刷", QStyle::SP_DialogSaveButton},
                   {u"ﾌﾟﾚﾋﾞｭｰ", QStyle::SP_FileDialogContentsView},
                   {u"ｷｬﾝｾﾙ", QStyle::SP_DialogCancelButton}};
    // The loop index becomes the value clicked receives, so the order of this table is fixed: 0
    // prints, 1 previews, 2 cancels.
    for (int i = 0; i < 3; ++i) {
        auto* b =
            core::menuButton(QStringLiteral("cmd売上一覧印刷_%1").arg(i),
                             QString::fromUtf16(buttons[i].caption), buttons[i].picture, this);
        // The buttons start at 120, 975 and 1830 twips; at 840 wide they stand 15 apart.
        placeTwips(b, 120 + i * 855, 120, 840, 900);
        connect(b, &QAbstractButton::clicked, this, [this, i] { clicked(i); });
        cmd売上一覧印刷[i] = b;
    }
    const auto label = [this](const char16_t* text, int top) {
        QLabel* l = core::panelLabel(QString::fromUtf16(text), this, 9.75);
        placeTwips(l, 120, top + 30, 1080, 300);
    };
    label(u"印刷日", 1200);
    Dt印刷日 = boxed(new widgets::DateBox(this), QStringLiteral("Dt印刷日"), 1200);
    Dt印刷日->setTodaySource(std::move(today));
    label(u"用紙", 1740);
    cmb売上一覧用紙 = boxed(new widgets::ComboBox(this), QStringLiteral("cmb売上一覧用紙"), 1740);
    cmb売上一覧用紙->setPickOnly(true);
    label(u"印刷開始行", 2280);
    cmb印刷開始行 = boxed(new widgets::ComboBox(this), QStringLiteral("cmb印刷開始行"), 2280);
    // The start lines depend on the paper, so a new choice takes effect when the box is left.
    connect(cmb売上一覧用紙, &widgets::ComboBox::left, this,
            [this] { buildStartLines(cmb売上一覧用紙->text()); });
    setTwipsGeometry(8100, 2340, 2775, 2925);
    hide();
}

void SalesPrintPanel::open(const QString& eraSetting, const QString& standardPaper) {
    show();
    raise();
    const bool western = text::isWesternEra(eraSetting);
    const QString pattern = western ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("gee/mm/dd");
    Dt印刷日->setEditPattern(pattern);
    Dt印刷日->setDisplayPattern(pattern);
    Dt印刷日->setCalendarTitlePattern(western ? QStringLiteral("yyyy年mm月")
                                              : QStringLiteral("gggee年mm月"));
    Dt印刷日->setToday();
    buildStartLines(standardPaper);
}

void SalesPrintPanel::resetPapers(const QString& standardPaper) {
    cmb売上一覧用紙->setItems(kPapers);
    cmb売上一覧用紙->setText(standardPaper);
}

// A paper without start lines disables the box and blanks it, so startLine() then returns an empty
// string. Otherwise the first choice is preselected.
void SalesPrintPanel::buildStartLines(const QString& paper) {
    const QStringList lines = StartLineChoices(paper);
    cmb印刷開始行->setItems(lines);
    cmb印刷開始行->setEnabled(!lines.isEmpty());
    cmb印刷開始行->setText(lines.isEmpty() ? QString() : lines.first());
}

QString SalesPrintPanel::paper() const { return cmb売上一覧用紙->text(); }
QString SalesPrintPanel::startLine() const { return cmb印刷開始行->text(); }
std::optional<QDate> SalesPrintPanel::printDate() const { return Dt印刷日->value(); }

void SalesPrintPanel::clicked(int index) {
    // Cancel (2) skips the callback, and an unset callback is skipped too. The panel hides before
    // done runs, so done can move the focus to a box outside it.
    if (index < 2 && print) print(paper(), index == 1);
    hide();
    if (done) done();
}

}  // namespace rivo::ledgerlist
