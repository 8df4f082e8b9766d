#include "lookup/common/postalsearch.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::lookup {

QList<PostalEntry> SearchPostal(const QString& postalDbPath, const QString& text, int limit) {
    const QString typed = text.trimmed();
    // The dictionary is only ever read: opened read-only, a missing file is not created, a
    // read-only install lists its entries and the file keeps its journal mode.
    if (typed.isEmpty() || !QFileInfo::exists(postalDbPath)) return {};
    db::Database postal;
    if (!postal.openReadOnly(postalDbPath)) return {};

    QString digits = typed;
    digits.remove(u'-');
    const bool byCode = QRegularExpression(QStringLiteral("^[0-9]+$")).match(digits).hasMatch();
    const QString address = QStringLiteral(
        "coalesce(\"県漢字\", '') || coalesce(\"市町村漢字\", '') || coalesce(\"町名漢字\", '')");
    // instr and substr instead of LIKE, so no character the operator types acts as a wildcard.
    const QString where = byCode ? QStringLiteral("substr(\"番号\", 1, length(?)) = ?")
                                 : QStringLiteral("instr(") + address + QStringLiteral(", ?) > 0");
    QVariantList params;
    if (byCode)
        params << digits << digits;
    else
        params << typed;
    params << limit;
    db::Query q = postal.query(QStringLiteral("SELECT \"番号\", ") + address +
                                   QStringLiteral(" FROM \"郵便番号\" WHERE ") + where +
                                   QStringLiteral(" ORDER BY \"番号\", rowid LIMIT ?"),
                               params);
    QList<PostalEntry> entries;
    while (q.next()) entries.append({q.value(0).toString(), q.value(1).toString()});
    return entries;
}

}  // namespace rivo::lookup
