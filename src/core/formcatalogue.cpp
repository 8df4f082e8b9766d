#include "core/formcatalogue.h"

#include "core/shippedfiles.h"
#include "core/shippedschema.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::core {

bool RefreshFormCatalogue(db::Database& work) {
    const QString table = QStringLiteral("専用伝票");
    ShippedSchema schema(QStringLiteral("work"));
    if (!schema.isLoaded()) return false;
    db::Transaction step(work);
    // Older files hold 枚数 as a number and lack ボタン: their rows are ours, so the table is
    // simply made again.
    if (!schema.tableMatches(work, table) && !schema.recreateTable(work, table)) return false;
    return work.execScript(schemaText(QStringLiteral("catalogue"))) && step.commit();
}

}  // namespace rivo::core
