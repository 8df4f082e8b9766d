/*
 * Formats postal codes and looks addresses up in a separate database file, opened read-only for
 * each lookup once its presence is confirmed.
 */
#include "core/postal/postalcode.h"

#include <QDir>
#include <QFileInfo>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace rivo::core {

QString FormatPostalCode(const QString& code) {
    if (code.contains(u'-') || code.size() != 7) return code;
    return code.left(3) + u'-' + code.right(4);
}

bool PostalDictionaryFound(Context& ctx) {
    if (QFileInfo::exists(ctx.paths.PostalDbPath)) return true;
    ShowMsg(
        ctx, QStringLiteral("その他"), QStringLiteral("ファイルなし"),
        QStringLiteral("郵便番号辞書（%1）").arg(QDir::toNativeSeparators(ctx.paths.PostalDbPath)));
    return false;
}

QString LookupAddress(Context& ctx, const QString& code) {
    // The check comes first so that a missing file is reported to the operator; a file that is
    // there but does not open gives the null text without a message.
    if (!PostalDictionaryFound(ctx)) return {};
    db::Database dictionary;
    if (!dictionary.openReadOnly(ctx.paths.PostalDbPath)) return {};
    // Several towns can share a code; the order by rowid makes the lowest rowid win each time.
    db::Query row = dictionary.query(
        QStringLiteral("SELECT \"県漢字\", \"市町村漢字\", \"町名漢字\" FROM \"郵便番号\" "
                       "WHERE \"番号\" = ? ORDER BY rowid LIMIT 1"),
        {code});
    if (!row.next()) return {};
    // A Null part counts as the empty text.
    return row.value(0).toString() + row.value(1).toString() + row.value(2).toString();
}

}  // namespace rivo::core
