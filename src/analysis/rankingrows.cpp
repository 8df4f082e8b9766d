#include "analysis/rankingrows.h"

#include <algorithm>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::analysis {

namespace {

std::optional<QList<RankRow>> grouped(db::Database& data, const SalesSums& rows,
                                      const QString& nameField, const QString& columns,
                                      bool products) {
    QVariantList params;
    const QString name = QStringLiteral("COALESCE(\"%1\", '')").arg(nameField);
    db::Query q = data.query(QStringLiteral("SELECT ") + name + QStringLiteral(", ") + columns +
                                 QStringLiteral(" FROM \"顧客元帳\" WHERE ") + rows.where(params) +
                                 QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                             params);
    if (!q.ok()) return std::nullopt;
    QList<RankRow> out;
    while (q.next()) {
        if (products && q.value(3).toLongLong() == 0) continue;
        RankRow row{q.value(0).toString(), SalesSums::moneyOf(q.value(1)), std::nullopt};
        if (products && !q.value(2).isNull()) row.quantity = q.value(2).toLongLong();
        out << row;
    }
    return out;
}

// Rows go in a hundred to a statement: one binding and one step per row cost more than
// SQLite's own work on a ranking of thousands of names.
bool insertRows(db::Database& work, const QString& head, const QList<QVariantList>& rows) {
    constexpr int kChunk = 100;
    for (qsizetype first = 0; first < rows.size(); first += kChunk) {
        const qsizetype count = std::min<qsizetype>(kChunk, rows.size() - first);
        const QString tuple = QStringLiteral("(") +
                              QStringLiteral("?, ").repeated(rows[first].size() - 1) +
                              QStringLiteral("?)");
        QStringList tuples(count, tuple);
        QVariantList values;
        for (qsizetype i = first; i < first + count; ++i) values += rows[i];
        if (!work.exec(head + tuples.join(QStringLiteral(", ")), values)) return false;
    }
    return true;
}

}  // namespace

std::optional<QList<RankRow>> RankingRows::byBillTo(db::Database& data, const SalesSums& rows) {
    return grouped(data, rows, QStringLiteral("請求先名"), SalesSums::rawSum(), false);
}

std::optional<QList<RankRow>> RankingRows::byProduct(db::Database& data, const SalesSums& rows) {
    const QString columns =
        SalesSums::rawSum(QStringLiteral("\"金額\" <> 0")) +
        QStringLiteral(
            ", SUM(CASE WHEN \"伝票区分\" = 1 THEN CAST(ROUND(\"数量\" * 100) AS "
            "INTEGER) END), SUM(\"金額\" <> 0)");
    return grouped(data, rows, QStringLiteral("商品名"), columns, true);
}

void RankingRows::sortByAmount(QList<RankRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
        if (a.amount.has_value() != b.amount.has_value()) return a.amount.has_value();
        return a.amount && *a.amount > *b.amount;
    });
}

void RankingRows::sortByQuantity(QList<RankRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
        if (a.quantity.has_value() != b.quantity.has_value()) return a.quantity.has_value();
        return a.quantity && *a.quantity > *b.quantity;
    });
}

ReadOutcome RankingRows::write(db::Database& work, const Tables& tables,
                               const QList<RankRow>& ordered, int limit) {
    ReadOutcome out;
    std::int64_t quantityTotal = 0;
    for (const RankRow& row : ordered) {
        if (row.amount) out.total += *row.amount;
        if (row.quantity) quantityTotal += *row.quantity;
    }
    auto quantity = [](const RankRow& row) {
        return row.quantity ? QVariant(double(*row.quantity) / 100.0) : QVariant();
    };
    auto amount = [](const RankRow& row) {
        return row.amount ? row.amount->toVariant() : QVariant();
    };

    db::Transaction step(work);
    if (!step.active() || !clear(work, tables.ranking) || !clear(work, tables.sort)) return out;
    const QString name = tables.nameField;
    const QString sortInsert =
        tables.quantities
            ? QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"金額\", \"数量\") VALUES ")
            : QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"金額\") VALUES ");
    QList<QVariantList> sortRows;
    sortRows.reserve(ordered.size());
    for (const RankRow& row : ordered) {
        sortRows.append({row.name, amount(row)});
        if (tables.quantities) sortRows.last() << quantity(row);
    }
    if (!insertRows(work, sortInsert.arg(tables.sort, name), sortRows)) return {};
    const QString rankInsert =
        tables.quantities
            ? QStringLiteral(
                  "INSERT INTO \"%1\" (\"no\", \"%2\", \"金額\", \"数量\", \"構成比\", "
                  "\"数量構成比\") VALUES ")
            : QStringLiteral("INSERT INTO \"%1\" (\"no\", \"%2\", \"金額\", \"構成比\") VALUES ");
    QList<QVariantList> rankRows;
    for (const RankRow& row : ordered) {
        if (rankRows.size() >= limit) break;
        const QVariant share = row.amount ? SalesSums::share(*row.amount, out.total) : QVariant();
        QVariantList values{int(rankRows.size()) + 1, row.name, amount(row)};
        if (tables.quantities) {
            values << quantity(row);
            values << share;
            values << (row.quantity && quantityTotal != 0
                           ? QVariant(100.0 * double(*row.quantity) / double(quantityTotal))
                           : QVariant());
        } else {
            values << share;
        }
        rankRows << values;
    }
    if (!insertRows(work, rankInsert.arg(tables.ranking, name), rankRows)) return {};
    out.rows = int(rankRows.size());
    if (!step.commit()) return {};
    out.ok = true;
    return out;
}

bool RankingRows::clear(db::Database& work, const QString& table) {
    return work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

}  // namespace rivo::analysis
