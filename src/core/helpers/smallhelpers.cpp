/*
 * Small look-ups that answer a miss with a plain value (the whole text, -1, the empty text, 0) and
 * show no message.
 */
#include "core/helpers/smallhelpers.h"

#include <QFile>

#include "core/context.h"
#include "platform/db/recordset.h"

namespace rivo::core {

QString SplitText(const QString& text, const QString& separator) {
    // An empty separator counts as not found; indexOf would find it at 0 and the result would be
    // empty. "A-1" with "-" gives "A".
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

qint64 FileSizeOf(const QString& path) {
    QFile file(path);
    // An empty file gives 0, so -1 keeps one that cannot be opened apart from it.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return file.size();
}

QString GetHelpText(Context& ctx, const QString& kind, const QString& paperFormCode) {
    if (kind != QStringLiteral("印刷設定")) return {};
    const auto text = ctx.WorkDb.scalar(
        QStringLiteral("SELECT \"内容\" FROM \"専用伝票HELP\" WHERE \"型番\" = ? ORDER BY rowid"),
        {paperFormCode});
    return text ? text->toString() : QString();
}

int FindChecked(db::RecordSet& rows, const QString& field) {
    // Checked before the search, so a failed set or an unknown field leaves the set where it
    // stood.
    if (!rows.ok() || !rows.hasField(field)) return 0;
    return rows.findFirst([&field](const db::RecordSet& r) { return r.value(field).toBool(); }) ? 1
                                                                                                : 0;
}

}  // namespace rivo::core
