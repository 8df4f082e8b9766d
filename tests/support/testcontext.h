#pragma once

#include "core/context.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessagesink.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace rivo::test {

// A program folder in a temporary directory (its name holds a blank and kanji, as real
// installs do) with freshly laid-out databases and a fixed clock.
class TestContext {
public:
    explicit TestContext(bool open = true);

    core::Context& ctx() { return *m_ctx; }
    core::Context* operator->() { return m_ctx.get(); }
    QString programFolder() const { return m_folder; }
    void setNow(const QDateTime& now);
    ScriptedMessageSink& messages() { return m_messages; }
    ScriptedDialogs& dialogs() { return m_dialogs; }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    ScriptedMessageSink m_messages;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<core::Context> m_ctx;
    QDateTime m_now;
};

}  // namespace rivo::test
