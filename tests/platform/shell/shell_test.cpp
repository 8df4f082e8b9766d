#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUuid>
#include <atomic>
#include <thread>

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

TEST(QtDialogs, filter_text_becomes_qt_filters_and_picks_the_indexed_pair) {
    QString selected;
    const QString filter = QtDialogs::qtFilter(
        QStringLiteral("MDB ファイル(*.mdb)|*.mdb|すべて(*.*)|*.*|"), 2, &selected);
    EXPECT_EQ(filter, QStringLiteral("MDB ファイル(*.mdb) (*.mdb);;すべて(*.*) (*.*)"));
    EXPECT_EQ(selected, QStringLiteral("すべて(*.*) (*.*)"));
}
