#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "core/apppaths.h"
#include "core/companysettings.h"
#include "core/customerinfo.h"
#include "core/handover.h"
#include "core/messages/defaultanswersink.h"
#include "core/printform/printformcache.h"
#include "core/rowpatternslot.h"
#include "platform/db/database.h"
#include "platform/disk/folderlock.h"
#include "platform/text/datetextcache.h"

namespace rivo::shell {
class DialogSeam;
}

namespace rivo::core {

// The shared state of one run: folders, the two open connections, the company settings,
// the current customer and the hand-over values. main() builds one; tests build their own
// on a temporary folder. "Now" comes from `clock`, so tests can fix the date.
class Context {
public:
    // The program folder holds what the program ships; the data folder is the shop's.
    Context(const QString& programFolder, const QString& dataFolder);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Opens WorkDb as scratch (OpenWorkFile: made again when left damaged), puts a missing
    // data or postal file in place (createMissingDatabases), then opens DataDb. A file that
    // cannot be opened leaves its connection closed; the run goes on without it.
    void openDatabases();
    // Closes DataDb, then WorkDb.
    void closeDatabases();

    QDateTime now() const { return clock(); }
    QDate today() const { return clock().date(); }

    AppPaths paths;
    db::Database WorkDb;
    // Counts the times this run made the work file again (RebuildWorkFile): rows a screen read
    // under an earlier count are gone from the tables under it (see RowsRead).
    quint64 workFileGeneration = 0;
    db::Database DataDb;
    Handover handover;
    // The calendar's delivery pattern in force per grid row, kept for the whole run.
    RowPatternSlots RowPattern;
    CompanySettings settings;
    CustomerInfo CurrentCustomer;
    // Settings of the paper forms printed in this run (filled by LoadPrintForm).
    PrintFormCache printForms;
    // The date texts the lists have shown in this run.
    text::DateTextCache dateTexts;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Where catalogue messages are shown; not owned. The default answers each message with
    // its default button, so nothing waits when no screen is attached.
    MessageSink* messages = &defaultMessageSink();
    // Where the file, folder, colour and printer dialogs are shown; not owned. None set
    // answers every dialog with Cancel.
    shell::DialogSeam* dialogs = nullptr;
    // The data folder's lock this run holds; not owned. When set, the data file is guarded
    // with it whenever it opens, and a step that writes first finds the lock file still in
    // place (FolderLock::renew).
    disk::FolderLock* shopLock = nullptr;

private:
    // The write check of DataDb while shopLock is set: tells the operator when it fails.
    [[nodiscard]] bool stillHoldsShop();
};

}  // namespace rivo::core
