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
            ? QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"金額\", \"数量\") VALUES (?, ?, ?)")
            : QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"金額\") VALUES (?, ?)");
    for (const RankRow& row : ordered) {
        QVariantList values{row.name, amount(row)};
        if (tables.quantities) values << quantity(row);
        if (!work.exec(sortInsert.arg(tables.sort, name), values)) return {};
    }
    const QString rankInsert =
        tables.quantities
            ? QStringLiteral(
                  "INSERT INTO \"%1\" (\"no\", \"%2\", \"金額\", \"数量\", \"構成比\", "
                  "\"数量構成比\") VALUES (?, ?, ?, ?, ?, ?)")
            : QStringLiteral(
                  "INSERT INTO \"%1\" (\"no\", \"%2\", \"金額\", \"構成比\") VALUES (?, ?, ?, ?)");
    for (const RankRow& row : ordered) {
        if (out.rows >= limit) break;
        const QVariant share = row.amount ? SalesSums::share(*row.amount, out.total) : QVariant();
        QVariantList values{out.rows + 1, row.name, amount(row)};
        if (tables.quantities) {
            values << quantity(row);
            values << share;
            values << (row.quantity && quantityTotal != 0
                           ? QVariant(100.0 * double(*row.quantity) / double(quantityTotal))
                           : QVariant());
        } else {
            values << share;
        }
        if (!work.exec(rankInsert.arg(tables.ranking, name), values)) return {};
        ++out.rows;
    }
    if (!step.commit()) return {};
    out.ok = true;
    return out;
}

bool RankingRows::clear(db::Database& work, const QString& table) {
    return work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

}  // namespace rivo::analysis
