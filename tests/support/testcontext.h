#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

#include "core/context.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessagesink.h"

namespace rivo::test {

// A program folder and, beside it, a data folder in a temporary directory (their names hold
// a blank and kanji, as real installs do) with a fixed clock. The program folder holds no
// templates, so missing files are made from the schema. Opened, the data folder holds freshly
// laid-out databases of a blank shop: a settings row with only the version and no code lists.
// Not opened, the files are laid out as shipped when the test opens them.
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
