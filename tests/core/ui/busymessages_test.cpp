/*
 * Checks that core::RunBusy shows a busy panel with the given text while a step runs, takes the
 * panel down before a message from that step reaches the sink, and hands back the step's answer.
 * The fixture puts a PanelWatch into the context's messages, so every message records the panel's
 * state at that moment. After a normal step and after one that throws, the panel has to be hidden
 * and the context has to hold the same sink again.
 */
#include "core/ui/busymessages.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "core/messages/showmsg.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

// Notes whether the busy panel was on screen when each message came.
struct PanelWatch : core::MessageSink {
    explicit PanelWatch(const widgets::BusyPanel& p) : panel(p) {}
    bool show(const core::Message&) override {
        panelShown << panel.isVisible();
        return true;
    }
    const widgets::BusyPanel& panel;
    QList<bool> panelShown;
};

class BusyMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A child of a hidden window never counts as visible, so without this the panel would read
        // as hidden during the step too.
        window.show();
        tc->messages = &watch;
    }
    test::TestContext tc{false};
    QWidget window;
    widgets::BusyPanel* panel = new widgets::BusyPanel(QStringLiteral("登録中です････"), &window);
    PanelWatch watch{*panel};
};

TEST_F(BusyMessagesTest, panel_is_gone_before_the_steps_message_and_after_the_step) {
    bool shownDuringStep = false;
    const bool answer = core::RunBusy(tc.ctx(), *panel, QStringLiteral("削除中です････"), [&] {
        shownDuringStep = panel->isVisible();
        EXPECT_EQ(panel->text(), QStringLiteral("削除中です････"));
        return core::ShowMsg(tc.ctx(), QStringLiteral("削除"), QStringLiteral("伝票確認"),
                             QStringLiteral("1"));
    });
    EXPECT_TRUE(shownDuringStep);
    EXPECT_TRUE(answer) << "the Yes comes back through the stand-in";
    EXPECT_EQ(watch.panelShown, QList<bool>{false});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tc->messages, &watch) << "the context's own sink is back";
}

TEST_F(BusyMessagesTest, a_failing_step_still_hides_the_panel_and_gives_the_sink_back) {
    EXPECT_THROW(core::RunBusy(tc.ctx(), *panel, {}, [] { throw std::runtime_error("disk"); }),
                 std::runtime_error);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tc->messages, &watch);
}

}  // namespace
