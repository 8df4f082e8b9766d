/*
 * Looks up, replaces and deletes one text per pair of form and control name in the data database.
 * The three operations first pass the pair through hasKey, so a half-empty key reaches no SQL.
 * Writing and deleting select their rows through the same keyOf, which keeps them working on the
 * same pair.
 */
#include "settings/hintstore.h"

#include "core/context.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

namespace rivo::settings {

namespace {

const QString kTable = QStringLiteral("OrmHint");

db::FieldValues keyOf(const QString& formName, const QString& ctlName) {
    return {{QStringLiteral("FormName"), formName}, {QStringLiteral("CtlName"), ctlName}};
}

bool hasKey(const QString& formName, const QString& ctlName) {
    return !formName.isEmpty() && !ctlName.isEmpty();
}

}  // namespace

std::optional<QString> ReadHint(core::Context& ctx, const QString& formName,
                                const QString& ctlName) {
    if (!hasKey(formName, ctlName)) return std::nullopt;
    // Should a pair have several rows, the one with the lowest rowid is read.
    const auto contents = ctx.DataDb.scalar(
        QStringLiteral("SELECT \"Contents\" FROM \"OrmHint\" WHERE \"FormName\" = ? AND "
                       "\"CtlName\" = ? ORDER BY rowid"),
        {formName, ctlName});
    // A missing result and a Null field both mean no hint, while a stored empty text comes back as
    // an empty string.
    if (!contents || contents->isNull()) return std::nullopt;
    return contents->toString();
}

bool EntryHint(core::Context& ctx, const QString& formName, const QString& ctlName,
               const QString& formTitle, const QString& contents) {
    if (!hasKey(formName, ctlName)) return false;
    db::Transaction tx(ctx.DataDb);
    // An empty text area stores the empty text, not Null.
    const bool ok = db::replaceRow(
        ctx.DataDb, kTable, keyOf(formName, ctlName),
        {{QStringLiteral("FormName"), formName},
         {QStringLiteral("CtlName"), ctlName},
         {QStringLiteral("FormTitle"), formTitle},
         {QStringLiteral("Contents"), contents.isNull() ? QStringLiteral("") : contents}});
    // The commit runs only after a successful replace.
    return ok && tx.commit();
}

bool DeleteHint(core::Context& ctx, const QString& formName, const QString& ctlName) {
    if (!hasKey(formName, ctlName)) return false;
    return db::deleteRows(ctx.DataDb, kTable, keyOf(formName, ctlName));
}

}  // namespace rivo::settings
