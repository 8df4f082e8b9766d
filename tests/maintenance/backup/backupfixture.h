#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "maintenance/backup/backupset.h"
#include "platform/archive/removablemedia.h"
#include "support/testcontext.h"

namespace rivo::test {

// A disk drive that is a folder; its checks answer from queues, and with a queue empty from
// whether the folder is there.
class ScriptedMedia : public archive::RemovableMedia {
public:
    QString folder(const QString&) const override { return disk; }
    bool goodDrive(const QString&) override {
        return good.isEmpty() ? QDir(disk).exists() : good.dequeue();
    }
    bool writeTest(const QString&) override {
        return writable.isEmpty() ? QDir(disk).exists() : writable.dequeue();
    }

    QString disk;
    QQueue<bool> good;
    QQueue<bool> writable;
};

// Passes every message to a hook, then to the scripted sink that records and answers it.
class HookedSink : public core::MessageSink {
public:
    explicit HookedSink(ScriptedMessageSink& inner) : m_inner(inner) {}
    bool show(const core::Message& message) override {
        if (hook) hook(message);
        return okAll || m_inner.show(message);
    }
    std::function<void(const core::Message&)> hook;
    bool okAll = false;  // answers OK to everything, unrecorded

private:
    ScriptedMessageSink& m_inner;
};

// Every table of an open database as text rows in rowid order: two files hold the same data
// when their dumps are equal.
QStringList dumpTables(db::Database& db);

// A shop with a few settings and ledger rows, some of them only in the journal, a disk folder
// and a record of the progress label.
class BackupTest : public ::testing::Test {
protected:
    BackupTest();

    core::Context& ctx() { return m_test.ctx(); }
    ScriptedMessageSink& messages() { return m_test.messages(); }
    // Answers the next boxes in turn (true = OK).
    void answer(std::initializer_list<bool> answers);
    // The texts of the boxes shown, in order.
    QStringList shownTexts() const;
    QString diskPath(const QString& name) const { return QDir(media.disk).filePath(name); }
    // The check shown when the scripted disk is not there: its folder is named.
    QString noDiskText() const {
        return QStringLiteral(
                   "フロッピーディスクがセットされていません。確認してください。\n"
                   "フォルダ %1 が見つからないか、開けません。")
            .arg(QDir::toNativeSeparators(media.disk));
    }
    QStringList diskFiles() const;
    QString dataPath(const QString& name) const { return ctx().paths.DataFolder + name; }
    // Adds an incompressible table so that the archive needs two disks.
    void makeTwoDisksLarge();
    // Backs the shop up onto the disk folder, every box answered OK; the boxes and progress
    // shown are then forgotten.
    void backUp();
    // The restore button, on drive A:.
    bool restore();

    TestContext m_test;
    HookedSink hooked{m_test.messages()};
    QTemporaryDir m_disks;
    ScriptedMedia media;
    QStringList progress;
    maintenance::FddMessage showProgress = [this](const QString& text) { progress << text; };

private:
    const core::Context& ctx() const { return const_cast<TestContext&>(m_test).ctx(); }
};

}  // namespace rivo::test
