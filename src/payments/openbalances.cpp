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
    // one row that ends its ledger.
    const QString sql =
        QStringLiteral(
            "INSERT INTO \"w入金伝票\" (\"請求先名\", \"請求先グループ名\", \"名称\", "
            "\"グループ名\", \"入金額\") SELECT t.n, t.g, t.n, l.\"グループ名\", l.\"残高\" "
            "FROM (SELECT DISTINCT \"請求先名\" AS n, \"請求先グループ名\" AS g "
            "FROM %1.\"顧客元帳\" WHERE \"請求先名\" IS NOT NULL) AS t "
            "JOIN %1.\"顧客元帳\" AS l ON l.rowid = (SELECT rowid FROM %1.\"顧客元帳\" "
            "WHERE \"請求先名\" = t.n AND \"請求先グループ名\" = t.g ORDER BY ")
            .arg(kDataSchema) +
        core::LatestRowOrder +
        QStringLiteral(
            " LIMIT 1) WHERE l.\"残高\" IS NOT NULL AND l.\"残高\" <> 0 "
            "ORDER BY t.n, t.g");
    db::Transaction step(work);
    if (!step.active() || !work.exec(sql)) return std::nullopt;
    const int proposed = work.rowsAffected();
    if (!step.commit()) return std::nullopt;
    return proposed;
}

}  // namespace rivo::payments
