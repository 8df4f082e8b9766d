/*
 * Builds the data, work and postal databases from the embedded schema scripts, and fills gaps in a
 * shop's data folder. Each create function hands buildFile a fill step, which runs in one
 * transaction on a temporary file that is then renamed. provide chooses between the file already
 * there, a template copy and a create function. layOutTemplates runs the same create functions to
 * produce the templates themselves.
 */
#include "core/shippedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/apppaths.h"
#include "core/postal/postalrows.h"
#include "core/printform/printformdefaults.h"
#include "core/schemaversion.h"
#include "core/shippedschema.h"
#include "core/templatecopy.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

// Q_INIT_RESOURCE declares a function, so it cannot be used inside a namespace; this wrapper stays
// at global scope for schemaText to call.
static void initSchemaResource() { Q_INIT_RESOURCE(schema); }

namespace rivo::core {

namespace {

// Runs `fill` on a temporary file next to `path`. When `fill` returns false, nothing is committed
// and the temporary file is deleted, so a failure at any step leaves no database at `path`.
bool buildFile(const QString& path, const std::function<bool(db::Database&)>& fill) {
    const QString temp = path + QStringLiteral(".new");
    // A journal an interrupted build left would be replayed into the new file.
    if (!db::RemoveFile(temp) || !db::RemoveJournal(temp)) return false;
    bool ok = false;
    {
        // The inner block ends before the clean-up so that the database is closed when its side
        // files are removed and it is renamed.
        db::Database db;
        if (db.open(temp)) {
            db::Transaction tx(db);
            // The commit has to come before the checkpoint: SQLite can neither truncate the log
            // nor leave WAL mode inside an open transaction.
            ok = fill(db) && tx.commit();
            // Fold the journal back in so the file stands alone when renamed.
            ok = ok && db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) &&
                 db.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        }
    }
    QFile::remove(temp + QStringLiteral("-wal"));
    QFile::remove(temp + QStringLiteral("-shm"));
    // A file already at `path` fails the build and stays as it is; QFile::rename also refuses to
    // overwrite one that appears after this test.
    if (ok && !QFile::exists(path))
        ok = QFile::rename(temp, path);
    else
        ok = false;
    if (!ok) QFile::remove(temp);
    return ok;
}

// Every form's settings row with its defaults, so a new shop's prints and dialogs start alike.
bool addDefaultPrintForms(db::Database& db) {
    for (const QString& code : DefaultPrintFormCodes())
        if (!db::replaceRow(db, QStringLiteral("印刷フォーム"), {{QStringLiteral("型番"), code}},
                            *DefaultPrintFormRow(code)))
            return false;
    return true;
}

}  // namespace

// A name without a script gives an empty string.
QString schemaText(const QString& name) {
    initSchemaResource();
    QFile f(QStringLiteral(":/schema/%1.sql").arg(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool createDataDatabase(const QString& path) {
    return buildFile(path, [](db::Database& db) {
        return db.execScript(schemaText(QStringLiteral("data"))) &&
               db.execScript(schemaText(QStringLiteral("hints"))) &&
               db.exec(QStringLiteral("INSERT INTO \"自社情報\" (\"Version\") VALUES (?)"),
                       {QString::fromUtf16(kSchemaVersion)}) &&
               db.execScript(schemaText(QStringLiteral("defaults"))) && addDefaultPrintForms(db);
    });
}

// completeCatalogue comes last because it adds only the fields that テーブル更新情報 does not list yet, so
// the catalogue script's own rows must already be in place.
bool createWorkDatabase(const QString& path) {
    return buildFile(path, [](db::Database& db) {
        // The upgrade catalogue lists every field of the shipped data schema, so an older data
        // file can always be brought up to this schema.
        return db.execScript(schemaText(QStringLiteral("work"))) &&
               db.execScript(schemaText(QStringLiteral("hints"))) &&
               db.execScript(schemaText(QStringLiteral("catalogue"))) &&
               db.execScript(schemaText(QStringLiteral("formhelp"))) &&
               ShippedSchema(QStringLiteral("data")).completeCatalogue(db);
    });
}

bool createPostalDatabase(const QString& path, const QString& postalRows) {
    // Capturing by reference is enough, since buildFile runs the fill step before it returns.
    return buildFile(path, [&postalRows](db::Database& db) {
        return db.execScript(schemaText(QStringLiteral("postal"))) &&
               (postalRows.isEmpty() || loadPostalRows(db, postalRows));
    });
}

namespace {
bool provide(const AppPaths& paths, const char16_t* name, bool (*make)(const QString&),
             CopySync sync = CopySync::Synced) {
    // The folder and the name are joined as they are, so DataFolder and TemplateFolder must end in
    // a separator.
    const QString path = paths.DataFolder + QString::fromUtf16(name);
    if (QFileInfo::exists(path)) return true;
    const QString shipped = paths.TemplateFolder + QString::fromUtf16(name);
    // A template that fails to copy is reported as a failure; `make` is not tried in its place.
    if (QFileInfo::exists(shipped)) return CopyTemplate(shipped, path, sync);
    // With a null `make`, a missing file still counts as success: that is how the postal file
    // passes without a template.
    return make ? make(path) : true;
}
}  // namespace

bool createMissingWorkDatabase(const AppPaths& paths) {
    return QDir().mkpath(paths.DataFolder) &&
           provide(paths, kWorkDbName, &createWorkDatabase, CopySync::Scratch);
}

bool createMissingDatabases(const AppPaths& paths) {
    if (!QDir().mkpath(paths.DataFolder)) return false;
    bool ok = createMissingWorkDatabase(paths);
    // The call stands before `&& ok` so that this file is still tried after an earlier one failed;
    // the failure is kept in the result.
    ok = provide(paths, kDataDbName, &createDataDatabase) && ok;
    return provide(paths, kPostalDbName, nullptr) && ok;
}

bool layOutTemplates(const QString& folder, const QString& postalRows) {
    if (!QDir().mkpath(folder)) return false;
    const QString base = QDir(folder).absolutePath() + u'/';
    const QStringList files = {base + QString::fromUtf16(kDataDbName),
                               base + QString::fromUtf16(kWorkDbName),
                               base + QString::fromUtf16(kPostalDbName)};
    // buildFile refuses an existing file, so a second run into the same folder returns false.
    if (!createDataDatabase(files[0]) || !createWorkDatabase(files[1]) ||
        !createPostalDatabase(files[2], postalRows))
        return false;
    // A template is copied, never opened: read-only, so nothing writes to it by mistake.
    for (const QString& file : files)
        if (!QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
            return false;
    return true;
}

}  // namespace rivo::core
