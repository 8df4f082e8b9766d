#include "core/counters.h"

#include "core/context.h"
#include "platform/db/recordset.h"

namespace rivo::core {

namespace {

QString runCounter(Context& ctx, const QString& field, const QString& op, const QString& number,
                   const QString& noRowResult) {
    db::RecordSet rs = db::RecordSet::open(ctx.DataDb, QStringLiteral("自社情報"));
    if (!rs.ok()) return QStringLiteral("");
    if (rs.isEmpty()) return noRowResult;
    rs.moveFirst();
    const QVariant stored = rs.value(field);
    const bool storedEmpty = !stored.isValid() || stored.toString().isEmpty();

    if (op == QStringLiteral("Get")) {
        if (storedEmpty) return QStringLiteral("1");
        bool ok = false;
        const qlonglong last = stored.toString().toLongLong(&ok);
        return ok ? QString::number(last + 1) : QStringLiteral("");
    }
    if (op == QStringLiteral("Set")) {
        bool ok = false;
        const qlonglong used = number.trimmed().toLongLong(&ok);
        if (!ok) return QStringLiteral("");
        // An empty counter takes the number actually used, so the next proposal follows it.
        const bool raise = storedEmpty || stored.toLongLong() < used;
        if (raise) {
            rs.edit();
            rs.setValue(field, used);
            rs.update();
        }
    }
    return QStringLiteral("");
}

}  // namespace

QString SlipNoCounter(Context& ctx, const QString& kind, const QString& op, const QString& number) {
    if (!ctx.DataDb.isOpen()) return QStringLiteral("");
    // The kind is checked only once a row exists: without a row the answer is always 1.
    const auto rows = ctx.DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""));
    if (rows && rows->toInt() == 0) return QStringLiteral("1");
    if (kind != QStringLiteral("売伝番号")) return QStringLiteral("");
    return runCounter(ctx, QStringLiteral("売上伝票番号MAX"), op, number, QStringLiteral("1"));
}

QString ReceiptNoCounter(Context& ctx, const QString& op, const QString& number) {
    return runCounter(ctx, QStringLiteral("領収証番号max"), op, number, QStringLiteral(""));
}

}  // namespace rivo::core
