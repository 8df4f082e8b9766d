#include "core/counters.h"

#include "core/context.h"
#include "platform/db/fieldtype.h"
#include "platform/db/rowreader.h"

namespace rivo::core {

namespace {

QString runCounter(Context& ctx, const QString& field, CounterOp op, const QString& number,
                   const QString& noRowResult) {
    // The first settings row only; read and written by rowid with plain statements, as the
    // counter is raised inside every slip registration.
    db::RowReader q(ctx.DataDb, QStringLiteral("SELECT rowid, ") + db::quoteIdent(field) +
                                    QStringLiteral(" FROM \"自社情報\" ORDER BY rowid LIMIT 1"));
    if (!q.ok()) return QStringLiteral("");
    if (!q.next()) return noRowResult;
    const qint64 rowId = q.value(0).toLongLong();
    const QVariant stored = q.value(1);
    const bool storedEmpty = !stored.isValid() || stored.toString().isEmpty();

    if (op == CounterOp::Get) {
        if (storedEmpty) return QStringLiteral("1");
        bool ok = false;
        const qlonglong last = stored.toString().toLongLong(&ok);
        return ok ? QString::number(last + 1) : QStringLiteral("");
    }
    bool ok = false;
    const qlonglong used = number.trimmed().toLongLong(&ok);
    if (!ok) return QStringLiteral("");
    // An empty counter takes the number actually used, so the next proposal follows it.
    const bool raise = storedEmpty || stored.toLongLong() < used;
    // "Set" has no result of its own (its number is the caller's): a registration's guard
    // learns of a failed write through the connection's fault count.
    if (raise)
        (void)ctx.DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET ") + db::quoteIdent(field) +
                                  QStringLiteral(" = ? WHERE rowid = ?"),
                              {used, rowId});
    return QStringLiteral("");
}

}  // namespace

QString SlipNoCounter(Context& ctx, const QString& kind, CounterOp op, const QString& number) {
    if (!ctx.DataDb.isOpen()) return QStringLiteral("");
    // The kind is checked only once a row exists: without a row the answer is always 1.
    const auto rows = ctx.DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""));
    if (rows && rows->toInt() == 0) return QStringLiteral("1");
    if (kind != QStringLiteral("売伝番号")) return QStringLiteral("");
    return runCounter(ctx, QStringLiteral("売上伝票番号MAX"), op, number, QStringLiteral("1"));
}

QString ReceiptNoCounter(Context& ctx, CounterOp op, const QString& number) {
    return runCounter(ctx, QStringLiteral("領収証番号max"), op, number, QStringLiteral(""));
}

}  // namespace rivo::core
