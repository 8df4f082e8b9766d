/*
 * Drives the four analysis screens through the shell and checks their periods, totals, drill-down,
 * printing, key legends and layout. Each test builds its own Screens, which registers the screen
 * factories on a shell over the sales fixture's ledger. The tests then show a screen by name
 * through open, set its boxes, click its buttons or emit grid signals. Results are read back from
 * the grids and total boxes, from the handover and form stack the screens share, or from the
 * recording print target. The expected figures rest on the March 2005 ledger, whose total is
 * 1,130.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QTest>
#include <cstdlib>

#include "analysis/ui/dayslist.h"
#include "analysis/ui/kokyakujuni.h"
#include "analysis/ui/monthlist.h"
#include "analysis/ui/syohinjuni.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "salesfixture.h"
#include "support/recordinginputmethod.h"

using namespace rivo;
using namespace rivo::analysis;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The base class is built first, so t already exists when shell takes its context.
struct Screens : test::SalesFixture {
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    report::RecordingPrintTarget target;
    layouts::PrintContext print;
    // Stays null until the shell runs the factory from registerSalesList, so a non-null value
    // proves that the screen was opened.
    QWidget* salesList = nullptr;

    Screens() {
        shell.printTarget = &target;
        shell.printContext = &print;
        t->settings.EraDisplaySetting = u("西暦");
        shell.addScreen(u("KokyakuJuni"), [](core::AppShell& s) { return new KokyakuJuni(s); });
        shell.addScreen(u("SyohinJuni"), [](core::AppShell& s) { return new SyohinJuni(s); });
        shell.addScreen(u("DaysList"), [](core::AppShell& s) { return new DaysList(s); });
        shell.addScreen(u("MonthList"), [](core::AppShell& s) { return new MonthList(s); });
    }
    // The windows go first, while the shell and print target they work with still exist. Deferred
    // deletions normally wait for an event loop, so they are carried out here by hand instead of
    // being left until those members are gone.
    ~Screens() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The cast is unchecked: S must be the class whose factory was registered under name.
    template <class S>
    S* open(const char* name) {
        return static_cast<S*>(shell.showScreen(u(name), false));
    }
    void registerSalesList() {
        shell.addScreen(u("UriageList"), [this](core::AppShell&) {
            salesList = new QWidget;
            return salesList;
        });
    }
};

TEST(AnalysisScreens, open_empty_step_by_month_and_read_with_the_defaults) {
    Screens s;
    auto* k = s.open<KokyakuJuni>("KokyakuJuni");
    EXPECT_TRUE(k->txt開始->isEmpty());
    EXPECT_EQ(k->Grid明細->rowCount(), 0);
    EXPECT_EQ(k->cmb表示順位->text(), u("すべて"));
    k->stepPeriod(-1);
    EXPECT_TRUE(k->txt開始->isEmpty()) << "no step without both boxes";

    k->txt開始->setValue(QDate(2005, 4, 15));
    k->txt終了->setValue(QDate(2005, 5, 20));
    // The step goes by the month of the start box: 2005-04-15 to 2005-05-20 becomes the whole of
    // March. Grid and total are read again without a click on the read button.
    k->stepPeriod(-1);
    EXPECT_EQ(*k->txt開始->value(), QDate(2005, 3, 1));
    EXPECT_EQ(*k->txt終了->value(), QDate(2005, 3, 31));
    EXPECT_EQ(k->txt合計->text(), u("1,130"));
    // One row each for A, B and C: A's two groups are merged, and C is listed although its line
    // has no amount. A's share is 1,050 of 1,130, or 92.92 percent.
    EXPECT_EQ(k->Grid明細->rowCount(), 3);
    EXPECT_EQ(k->Grid明細->text(0, 3), u("92.92"));

    k->cmdクリア->click();
    k->cmd読込->click();
    EXPECT_EQ(*k->txt開始->value(), QDate(2026, 12, 1)) << "both empty: the current month";
    EXPECT_EQ(*k->txt終了->value(), QDate(2026, 12, 31));

    auto* m = s.open<MonthList>("MonthList");
    // With no months entered the list runs from January to December of the current year, 2026.
    m->cmd読込->click();
    EXPECT_EQ(m->Grid明細->rowCount(), 12);
    EXPECT_EQ(m->Grid明細->text(0, 0), u("26/01"));
    // From 2025-12 to 2026-12 makes 13 months, both ends counted.
    m->stepPeriod(-1);
    EXPECT_EQ(*m->txt開始->value(), QDate(2025, 12, 1));
    EXPECT_EQ(m->Grid明細->rowCount(), 13) << "only the start moves";

    auto* d = s.open<DaysList>("DaysList");
    d->txt開始->setValue(QDate(2005, 11, 1));
    // One day back from 2005-11-01 is 2005-10-31, and the 30th row from there is 2005-11-29.
    d->stepPeriod(-1);
    EXPECT_EQ(d->Grid明細->rowCount(), 30);
    EXPECT_EQ(d->Grid明細->text(0, 0), u("2005/10/31"));
    EXPECT_EQ(d->Grid明細->text(29, 0), u("2005/11/29"));
}

TEST(AnalysisScreens, month_drills_to_days_and_day_to_the_sales_list) {
    Screens s;
    s.registerSalesList();
    auto* m = s.open<MonthList>("MonthList");
    m->txt開始->setValue(QDate(2005, 2, 1));
    m->txt終了->setValue(QDate(2005, 4, 1));
    m->cmd読込->click();
    // The rows are February, March and April, so row 1 is March. The signal is emitted directly
    // and moves no cursor, hence the row is set first.
    m->Grid明細->setRow(1);
    Q_EMIT m->Grid明細->doubleClicked(1);
    auto* d = static_cast<DaysList*>(s.shell.windows.find(u("DaysList")));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(*d->txt開始->value(), QDate(2005, 3, 1));
    EXPECT_EQ(d->txt合計->text(), u("1,130"));
    EXPECT_FALSE(s.t->handover.HandoverDate.isValid());
    EXPECT_TRUE(s.shell.formStack.isEmpty()) << "the monthly totals push nothing";

    // Open already: brought forward unchanged, and the month is not left waiting.
    m->Grid明細->setRow(2);
    Q_EMIT m->Grid明細->doubleClicked(2);
    EXPECT_EQ(*d->txt開始->value(), QDate(2005, 3, 1));
    EXPECT_FALSE(s.t->handover.HandoverDate.isValid());

    // The day list begins on 2005-03-01, so row 14 is the 15th. Unlike the step from months to
    // days, this one leaves the calling screen's name on the form stack.
    d->Grid明細->setRow(14);
    Q_EMIT d->Grid明細->doubleClicked(14);
    EXPECT_EQ(s.t->handover.HandoverDate, QDate(2005, 3, 15));
    EXPECT_EQ(s.t->handover.HandoverClosingDay, 0);
    EXPECT_EQ(s.shell.formStack.at(0), u("DaysList"));
    EXPECT_NE(s.salesList, nullptr);

    // The handover held 2005-03-15 before these two steps, so the check shows that the old date
    // was dropped, not just that no new one was written.
    d->cmdクリア->click();
    Q_EMIT d->Grid明細->doubleClicked(-1);
    EXPECT_FALSE(s.t->handover.HandoverDate.isValid()) << "an empty grid hands nothing over";
}

// The key names a screen's legend shows, by the button centred over each.
QMap<QString, QString> legendUnderButtons(AnalysisFrame* f) {
    QMap<QString, QString> keys;
    auto* legend = f->findChild<QWidget*>(u("Label37"));
    // A missing legend gives an empty map, which the caller's comparison reports as a failed
    // expectation.
    if (!legend) return keys;
    for (QLabel* key : legend->findChildren<QLabel*>()) {
        if (key->text().isEmpty()) continue;
        // Label and button positions are relative to their own parents, so both are mapped into f
        // before they are compared.
        const QRect k(legend->mapTo(f, key->pos()), key->size());
        for (widgets::PictureButton* b : f->findChildren<widgets::PictureButton*>()) {
            const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
            // QRect::bottom() is top + height - 1. A button at top 100 with height 40 has bottom
            // 139, so a key may start from 138 to 158: one pixel of overlap is allowed, and a
            // label further down belongs to something else.
            const bool below = k.top() >= r.bottom() - 1 && k.top() - r.bottom() < 20;
            if (below && k.left() >= r.left() && k.right() <= r.right() &&
                std::abs(k.center().x() - r.center().x()) <= 1)
                keys.insert(b->objectName(), key->text());
        }
    }
    return keys;
}

TEST(AnalysisScreens, each_key_name_stands_under_the_button_it_presses) {
    Screens s;
    const QMap<QString, QString> withEsc{{u("cmd戻る"), u("F1")},
                                         {u("cmdメニュー"), u("F2")},
                                         {u("cmd印刷"), u("F7")},
                                         {u("cmdクリア"), u("F9")},
                                         {u("cmd閉じる"), u("ESC")}};
    // The maps are compared whole, so a missing key, an extra one or one under the wrong button
    // fails. SyohinJuni shows no ESC under its close button, although the key works there too, as
    // the last test checks.
    QMap<QString, QString> withoutEsc = withEsc;
    withoutEsc.remove(u("cmd閉じる"));
    EXPECT_EQ(legendUnderButtons(s.open<KokyakuJuni>("KokyakuJuni")), withEsc);
    EXPECT_EQ(legendUnderButtons(s.open<SyohinJuni>("SyohinJuni")), withoutEsc);
    EXPECT_EQ(legendUnderButtons(s.open<DaysList>("DaysList")), withEsc);
    EXPECT_EQ(legendUnderButtons(s.open<MonthList>("MonthList")), withEsc);
}

// Pairs of shown controls on the screen's panel that cover each other.
std::string overlapping(AnalysisFrame* f, QWidget* panel) {
    QList<QWidget*> shown;
    // isHidden() is true only for a control that was itself hidden, so a control still counts when
    // its window is not on the screen.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) shown << w;
    QStringList pairs;
    // Siblings share one coordinate system, so their geometries compare directly. Controls that
    // only touch do not intersect: one covering x 0 to 49 is clear of one starting at 50.
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                pairs << shown[i]->objectName() + u("/") + shown[j]->objectName() + u(" ") +
                             f->objectName();
    return pairs.join(u("; ")).toStdString();
}

TEST(AnalysisScreens, no_control_covers_another_in_either_era) {
    for (const char* era : {"西暦", "和暦"}) {
        // A new fixture for each era, with the setting made before any screen is built, so no
        // layout carries over from the era before.
        Screens s;
        s.t->settings.EraDisplaySetting = u(era);
        for (AnalysisFrame* f : {static_cast<AnalysisFrame*>(s.open<KokyakuJuni>("KokyakuJuni")),
                                 static_cast<AnalysisFrame*>(s.open<SyohinJuni>("SyohinJuni")),
                                 static_cast<AnalysisFrame*>(s.open<DaysList>("DaysList")),
                                 static_cast<AnalysisFrame*>(s.open<MonthList>("MonthList"))})
            EXPECT_EQ(overlapping(f, f->cmd読込->parentWidget()), "") << era;
    }
}

TEST(AnalysisScreens, keys_print_panel_and_bad_input_leave_the_screen_usable) {
    Screens s;
    auto* p = s.open<SyohinJuni>("SyohinJuni");
    QTest::keyClick(p, Qt::Key_F7);
    EXPECT_FALSE(p->SelEnt->isHidden());
    // Choice 2 closes the print panel without output; choice 1, used below, makes a preview.
    p->cmd印刷サブ_Click(2);
    EXPECT_TRUE(p->SelEnt->isHidden());
    EXPECT_TRUE(s.target.previews.isEmpty());

    p->txt開始->setValue(QDate(2005, 3, 1));
    p->txt終了->setValue(QDate(2005, 3, 31));
    p->cmb顧客名->setText(u("b1"));
    p->cmd読込->click();
    p->cmd印刷サブ_Click(1);
    ASSERT_EQ(s.target.previews.size(), 1);
    EXPECT_EQ(s.target.previews[0].page(0).textOf(u("txt顧客名")), u("b1"));
    EXPECT_EQ(s.print.list.PeriodFrom, u("2005/03/01"));
    // The header prints the years the boxes hold, not those their shown two digits suggest.
    for (const QDate& day : {QDate(2055, 1, 1), QDate(1999, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        p->txt開始->setValue(day);
        p->txt終了->setValue(day);
        p->cmd印刷サブ_Click(1);
        // Previews pile up in the target, so the newest one is the last.
        const report::Page page = s.target.previews.last().page(0);
        EXPECT_EQ(page.textOf(u("txt開始日付")), day.toString(u("yyyy/MM/dd")));
        EXPECT_EQ(page.textOf(u("txt終了日付")), day.toString(u("yyyy/MM/dd")));
    }
    p->txt開始->setValue(QDate(2005, 3, 1));
    p->txt終了->setValue(QDate(2005, 3, 31));

    // Without its work table the next read must fail. The quote in the filter below would also
    // break a statement that pasted the text in unquoted.
    ASSERT_TRUE(s.t->WorkDb.exec(u("DROP TABLE \"w商品別売上順位\"")));
    p->cmb商品区分->setText(u("'%"));
    p->cmd読込->click();
    EXPECT_EQ(p->txt合計->value(), Money()) << "a failed read shows a total of 0";
    // Printing after the failed read need not produce a page, but it must come back with the
    // screen still open.
    p->cmd印刷サブ_Click(1);
    EXPECT_TRUE(p->isVisible());

    // The pointer turns null if the screen is deleted, so the check after ESC never touches freed
    // memory. Deleted and merely hidden both count as unloaded.
    QPointer<QWidget> alive = p;
    QTest::keyClick(p->txt開始, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible()) << "ESC unloads the screen";
}

}  // namespace
