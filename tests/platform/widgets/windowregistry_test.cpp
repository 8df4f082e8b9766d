/*
 * Checks a registry that keeps loaded windows under names. show() calls the given loader when the
 * name is not loaded and otherwise brings the existing window forward; closing a window takes its
 * name out at once, so a later show() loads anew. Closing all runs backwards through the order of
 * loading and can spare one window. LoggingWindow records that order in a log the test owns.
 */
#include "platform/widgets/windowregistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QWidget>

using rivo::widgets::WindowRegistry;

namespace {

// A window that writes its name into a shared log when it closes.
class LoggingWindow : public QWidget {
public:
    // The log is borrowed, so it has to outlive every window that may still close.
    explicit LoggingWindow(QStringList* log) : m_log(log) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        *m_log << objectName();
        QWidget::closeEvent(e);
    }

private:
    QStringList* m_log;
};

}  // namespace

TEST(WindowRegistry, show_loads_once_then_brings_forward) {
    WindowRegistry reg;
    int loads = 0;
    auto load = [&loads] {
        ++loads;
        return new QWidget;
    };
    QWidget* first = reg.show(QStringLiteral("Uden"), load);
    // Minimised on purpose: the second show() must restore the window as well as find it.
    first->setWindowState(Qt::WindowMinimized);
    QWidget* second = reg.show(QStringLiteral("Uden"), load);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(second->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(reg.loadedCount(), 1);
    // With nullptr no window is spared, so the test leaves none open behind it.
    reg.closeAllExcept(nullptr);
}

TEST(WindowRegistry, closing_unloads_and_counts_drop_at_once) {
    WindowRegistry reg;
    QWidget* a = reg.show(QStringLiteral("A"), [] { return new QWidget; });
    auto* hidden = new QWidget;
    reg.add(QStringLiteral("B"), hidden);  // loaded but never shown still counts
    EXPECT_EQ(reg.loadedCount(), 2);
    a->close();
    // The count is read before any events are processed: it must not wait for the window object to
    // be destroyed.
    EXPECT_EQ(reg.loadedCount(), 1);
    EXPECT_FALSE(reg.isLoaded(QStringLiteral("A")));
    int loads = 0;
    reg.show(QStringLiteral("A"), [&loads] {
        ++loads;
        return new QWidget;
    });
    EXPECT_EQ(loads, 1);  // a closed window loads anew
    reg.closeAllExcept(nullptr);
    // Deferred deletes are not run by themselves without an event loop, so they are forced here;
    // the count must still be right once the objects are gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reg.loadedCount(), 0);
}

TEST(WindowRegistry, close_all_goes_from_the_most_recently_loaded_and_keeps_one) {
    WindowRegistry reg;
    QStringList log;
    QWidget* menu =
        reg.show(QStringLiteral("MainMenu"), [&log] { return new LoggingWindow(&log); });
    for (const char* name : {"Uden", "UriageList", "Hint"})
        reg.show(QString::fromLatin1(name), [&log] { return new LoggingWindow(&log); });
    reg.closeAllExcept(menu);
    // Loaded as Uden, UriageList, Hint, so they close as Hint, UriageList, Uden; the menu, loaded
    // first, is spared.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Hint"), QStringLiteral("UriageList"),
                                QStringLiteral("Uden")}));
    EXPECT_EQ(reg.loadedNames(), QStringList{QStringLiteral("MainMenu")});
    // Closed here because log is declared after reg and destroyed before it; a menu closing later
    // would write to a dead list.
    menu->close();
}

TEST(WindowRegistry, reports_activation_of_its_windows) {
    WindowRegistry reg;
    QSignalSpy activated(&reg, &WindowRegistry::activated);
    QWidget* w = reg.show(QStringLiteral("Uden"), [] { return new QWidget; });
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    // The platform may report an activation more than once, so at least one is asked for and the
    // last is examined.
    ASSERT_GE(activated.count(), 1);
    EXPECT_EQ(activated.last().at(0).toString(), QStringLiteral("Uden"));
    w->close();
}
