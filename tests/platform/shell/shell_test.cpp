#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUuid>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/shell/openurl.h"
#include "platform/shell/qtdialogs.h"
#include "platform/shell/singleinstance.h"

using namespace rivo::shell;

TEST(SingleInstance, a_later_start_knocks_and_the_first_is_asked_to_come_forward) {
    const QString key = QStringLiteral("rivo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key);
    EXPECT_FALSE(first.activateRunning());  // nobody runs yet
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &SingleInstance::activationRequested);

    // The knock waits for the answer, so the later start runs on a thread of its own while
    // this one serves the socket.
    std::atomic<bool> done = false;
    bool answered = false;
    std::thread second([&] {
        answered = SingleInstance(key).activateRunning();
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstance, a_start_that_loses_the_socket_to_another_ends_and_leaves_it_serving) {
    const QString key = QStringLiteral("rivo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(key);
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &SingleInstance::activationRequested);

    // A start that knocked just before the first began to listen, then tries to listen too.
    const auto onItsOwnThread = [](const std::function<bool()>& start) {
        std::atomic<bool> done = false;
        bool result = false;
        std::thread other([&] {
            result = start();
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        other.join();
        return result;
    };
    EXPECT_TRUE(onItsOwnThread([&key] {
        SingleInstance late(key);
        return !late.listen() && late.anotherServes();
    }));
    // The first still serves: a later start is answered by it.
    EXPECT_TRUE(onItsOwnThread([&key] { return SingleInstance(key).activateRunning(); }));
    EXPECT_EQ(raised.count(), 2);
}

TEST(QtDialogs, filter_text_becomes_qt_filters_and_picks_the_indexed_pair) {
    QString selected;
    const QString filter = QtDialogs::qtFilter(
        QStringLiteral("MDB ファイル(*.mdb)|*.mdb|すべて(*.*)|*.*|"), 2, &selected);
    EXPECT_EQ(filter, QStringLiteral("MDB ファイル(*.mdb) (*.mdb);;すべて(*.*) (*.*)"));
    EXPECT_EQ(selected, QStringLiteral("すべて(*.*) (*.*)"));
}

TEST(OpenUrl, only_web_pages_are_handed_to_the_browser) {
    // The address is a stored setting; a local path or another scheme would have the desktop
    // open or run a file instead of showing a page.
    const struct {
        const char* address;
        const char* opened;  // nullptr: refused
    } cases[] = {
        {"", nullptr},
        {"   ", nullptr},
        {"https://example.jp/support", "https://example.jp/support"},
        {" http://example.jp ", "http://example.jp"},
        {"www.example.jp", "http://www.example.jp"},
        {"file:///home/user/start.desktop", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"mailto:info@example.jp", nullptr},
        {"javascript:alert(1)", nullptr},
        {"http://", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = webAddress(QString::fromUtf8(c.address));
        if (!c.opened) {
            EXPECT_FALSE(url);
            continue;
        }
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toString(), QString::fromUtf8(c.opened));
    }
}
