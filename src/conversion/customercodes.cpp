/*
 * Loads the old customers into a hash once and answers name lookups from it. If the table or its
 * name field cannot be had, the hash stays empty and each lookup gives "".
 */
#include "conversion/customercodes.h"

#include "platform/legacy/legacyfile.h"

namespace rivo::conversion {

CustomerCodes::CustomerCodes(legacy::LegacyFile& source) {
    const legacy::TableRead read =
        source.read(QStringLiteral("顧客マスタ"), {QStringLiteral("code")});
    if (!read.ok() || !read.table.hasField(QStringLiteral("名称"))) return;
    const int code = read.table.indexOf(QStringLiteral("code"));
    const int name = read.table.indexOf(QStringLiteral("名称"));
    // Of two customers with one number, the first in number order is the one found.
    for (int r = 0; r < read.table.rowCount(); ++r) {
        const QVariant c = read.table.value(r, code);
        if (c.isValid() && !m_names.contains(c.toLongLong()))
            m_names.insert(c.toLongLong(), read.table.value(r, name));
    }
}

QVariant CustomerCodes::nameOf(const QVariant& code) const {
    if (!code.isValid()) return QString(QLatin1String(""));
    bool ok = false;
    // Text that is not a number counts as an unknown customer instead of being looked up as 0.
    const qlonglong n = code.toLongLong(&ok);
    if (!ok) return QString(QLatin1String(""));
    // The default applies only to a missing number; a customer stored with a Null name still gives
    // Null.
    return m_names.value(n, QString(QLatin1String("")));
}

}  // namespace rivo::conversion
