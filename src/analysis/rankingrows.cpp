#include "analysis/rankingrows.h"

#include <QStringList>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::analysis {

namespace {

const QString kDataSchema = QStringLiteral("analysisdata");
// The groups of one read in the ranking's order, with their exact sums (ten-thousandths of a
// yen and of a unit): both tables are copied from them, and the shares need the sums, not the
// stored values. Emptied before each read, so their rowids are the ranks from 1.
const QString kGroups = QStringLiteral("temp.\"rankinggroups\"");

// SQLite sorts Null below every value, so a descending order puts empty sums last.
QString orderBy(RankingRows::Order order) {
    switch (order) {
        case RankingRows::Order::Amount:
            return QStringLiteral("\"amount\" DESC, \"name\"");
        case RankingRows::Order::Quantity:
            return QStringLiteral("\"quantity\" DESC, \"name\"");
        case RankingRows::Order::Name:
            break;
    }
    return QStringLiteral("\"name\"");
}

// A sum as Money::toVariant binds it: whole yen as an integer, any other amount as a double.
QString storedMoney() {
    return QStringLiteral(
               "CASE WHEN \"amount\" % %1 = 0 THEN \"amount\" / %1 ELSE \"amount\" / %1.0 END")
        .arg(Money::kScale);
}

// A quantity sum as the ranking shows it: rounded once to two places, halves away from zero
// (SQLite's integer division cuts towards zero).
QString storedQuantity() {
    return QStringLiteral(
        "(\"quantity\" + CASE WHEN \"quantity\" < 0 THEN -50 ELSE 50 END) / 100 / 100.0");
}

// 100 × part ÷ the part's total over every group (bound twice), as SalesSums::share computes
// it; Null without a part or a total.
QString share(const QString& part) {
    return QStringLiteral("CASE WHEN \"%1\" IS NULL OR ? = 0 THEN NULL ELSE 100.0 * \"%1\" / ? END")
        .arg(part);
}

bool fillGroups(db::Database& work, const RankingRows::Tables& tables, const SalesSums& rows,
                RankingRows::Order order) {
    QVariantList params;
    const QString amount = tables.quantities ? SalesSums::rawSum(QStringLiteral("\"金額\" <> 0"))
                                             : SalesSums::rawSum();
    const QString sums =
        amount + QStringLiteral(" AS \"amount\", ") +
        (tables.quantities
             ? QStringLiteral("SUM(CASE WHEN \"伝票区分\" = 1 THEN CAST(ROUND(\"数量\" "
                              "* 10000) AS INTEGER) END)")
             : QStringLiteral("NULL")) +
        QStringLiteral(" AS \"quantity\"");
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (\"name\", \"amount\", \"quantity\") SELECT COALESCE(\"%2\", "
            "'') AS \"name\", %3 FROM %4.\"顧客元帳\" WHERE ")
            .arg(kGroups, tables.groupField, sums, kDataSchema) +
        rows.where(params) + QStringLiteral(" GROUP BY 1") +
        // Only a product without a row of a non-zero amount has no amount.
        (tables.quantities ? QStringLiteral(" HAVING ") + amount + QStringLiteral(" IS NOT NULL")
                           : QString()) +
        QStringLiteral(" ORDER BY ") + orderBy(order);
    return work.exec(sql, params);
}

}  // namespace

ReadOutcome RankingRows::write(db::Database& data, db::Database& work, const Tables& tables,
                               const std::optional<SalesSums>& rows, Order order, int limit) {
    if (rows && !work.attach(kDataSchema, data.path())) return {};
    if (!work.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"rankinggroups\" (\"name\" "
                                  "TEXT, \"amount\" INTEGER, \"quantity\" INTEGER)")))
        return {};

    db::Transaction step(work);
    if (!step.active() || !work.exec(QStringLiteral("DELETE FROM ") + kGroups) ||
        !clear(work, tables.ranking) || !clear(work, tables.sort))
        return {};
    if (rows && !fillGroups(work, tables, *rows, order)) return {};

    QStringList sortFields{tables.nameField, QStringLiteral("金額")};
    QStringList sortValues{QStringLiteral("\"name\""), storedMoney()};
    if (tables.quantities) {
        sortFields << QStringLiteral("数量");
        sortValues << storedQuantity();
    }
    if (!work.exec(QStringLiteral("INSERT INTO \"%1\" (\"%2\") SELECT %3 FROM %4 ORDER BY rowid")
                       .arg(tables.sort, sortFields.join(QStringLiteral("\", \"")),
                            sortValues.join(QStringLiteral(", ")), kGroups)))
        return {};

    // Bound, not a subquery of the statement: SQLite would sum the groups again on every row.
    QVariant total, quantityTotal;
    {
        db::Query sums = work.query(
            QStringLiteral(
                "SELECT COALESCE(SUM(\"amount\"), 0), COALESCE(SUM(\"quantity\"), 0) FROM ") +
            kGroups);
        if (!sums.next()) return {};
        total = sums.value(0);
        quantityTotal = sums.value(1);
    }
    QStringList rankFields = QStringList{QStringLiteral("no")} + sortFields;
    QStringList rankValues = QStringList{QStringLiteral("rowid")} + sortValues;
    QVariantList params{total, total};
    rankFields << QStringLiteral("構成比");
    rankValues << share(QStringLiteral("amount"));
    if (tables.quantities) {
        rankFields << QStringLiteral("数量構成比");
        rankValues << share(QStringLiteral("quantity"));
        params << quantityTotal << quantityTotal;
    }
    params << limit;
    if (!work.exec(QStringLiteral("INSERT INTO \"%1\" (\"%2\") SELECT %3 FROM %4 WHERE rowid <= ? "
                                  "ORDER BY rowid")
                       .arg(tables.ranking, rankFields.join(QStringLiteral("\", \"")),
                            rankValues.join(QStringLiteral(", ")), kGroups),
                   params))
        return {};
    ReadOutcome out;
    out.rows = work.rowsAffected();
    if (!step.commit()) return {};
    out.total = Money::fromRaw(total.toLongLong());
    out.ok = true;
    return out;
}

bool RankingRows::clear(db::Database& work, const QString& table) {
    return work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

}  // namespace rivo::analysis
