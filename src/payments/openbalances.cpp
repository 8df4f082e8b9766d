#include "payments/openbalances.h"

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "payments/paymentlinetable.h"
#include "platform/db/transaction.h"

namespace rivo::payments {

namespace {
const QString kDataSchema = QStringLiteral("paydata");
}

std::optional<int> Read残高(core::Context& ctx) {
    db::Database& work = ctx.WorkDb;
    if (!ClearPaymentLines(work)) return std::nullopt;
    if (!work.attach(kDataSchema, ctx.DataDb.path())) return std::nullopt;
    // One pass over the targets (the billing-target index gives them in order), each with the
    // latest row that holds a balance, as the walk carries it over a note line. The blank
    // target names no customer of its own: it is proposed under the customer of its latest
    // named row, or not at all, since a line without a name cannot be posted.
    const auto latest = [](const QString& condition) -> QString {
        return QStringLiteral(
                   "(SELECT rowid FROM %1.\"顧客元帳\" WHERE \"請求先名\" = t.n AND "
                   "\"請求先グループ名\" = t.g AND ")
                   .arg(kDataSchema) +
               condition + QStringLiteral(" ORDER BY ") + core::LatestRowOrder +
               QStringLiteral(" LIMIT 1)");
    };
    const QString sql =
        QStringLiteral(
            "INSERT INTO \"w入金伝票\" (\"請求先名\", \"請求先グループ名\", \"名称\", "
            "\"グループ名\", \"入金額\") SELECT t.n, t.g, "
            "CASE WHEN t.n = '' THEN c.\"顧客名\" ELSE t.n END, "
            "CASE WHEN t.n = '' THEN c.\"グループ名\" ELSE l.\"グループ名\" END, l.\"残高\" "
            "FROM (SELECT DISTINCT \"請求先名\" AS n, \"請求先グループ名\" AS g "
            "FROM %1.\"顧客元帳\" WHERE \"請求先名\" IS NOT NULL) AS t "
            "JOIN %1.\"顧客元帳\" AS l ON l.rowid = %2 "
            "LEFT JOIN %1.\"顧客元帳\" AS c ON t.n = '' AND c.rowid = %3 "
            "WHERE l.\"残高\" <> 0 AND (t.n <> '' OR c.rowid IS NOT NULL) ORDER BY t.n, t.g")
            .arg(kDataSchema, latest(QStringLiteral("\"残高\" IS NOT NULL")),
                 latest(QStringLiteral("\"顧客名\" <> ''")));
    db::Transaction step(work);
    if (!step.active() || !work.exec(sql)) return std::nullopt;
    const int proposed = work.rowsAffected();
    if (!step.commit()) return std::nullopt;
    return proposed;
}

}  // namespace rivo::payments
