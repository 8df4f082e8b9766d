/*
 * Copies the ticked rows of "w顧客一覧" into the work tables that the list, detail and label prints
 * read. Each fill goes through refill(), which empties the target and adds the new rows inside one
 * transaction. The rows are inserted in the list's rowid order, so the target's own rowids carry
 * that order on to the print. The detail fill also joins the customer master, reached by attaching
 * the data file to the work database.
 */
#include "masters/customerprints.h"

#include "core/context.h"
#include "core/postal/postalcode.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

const QString kListFields = QStringLiteral(
    "\"チェック\", \"グループ名\", \"名称\", \"ふりがな\", \"郵便番号\", \"住所1\", \"住所2\", "
    "\"電話番号\", \"敬称\"");

// Each name must exist both in the master and in "w顧客マスタ", because the same list builds the INSERT
// columns and the SELECT.
const QStringList& masterFields() {
    static const QStringList fields = {
        QStringLiteral("名称"),     QStringLiteral("グループ名"),
        QStringLiteral("ふりがな"), QStringLiteral("印刷名称"),
        QStringLiteral("敬称"),     QStringLiteral("顧客区分"),
        QStringLiteral("郵便番号"), QStringLiteral("住所1"),
        QStringLiteral("住所2"),    QStringLiteral("電話番号"),
        QStringLiteral("fax"),      QStringLiteral("Email"),
        QStringLiteral("税区分"),   QStringLiteral("税端数"),
        QStringLiteral("税処理"),   QStringLiteral("締日"),
        QStringLiteral("支払月"),   QStringLiteral("支払日"),
        QStringLiteral("請求先名"), QStringLiteral("請求先グループ名"),
        QStringLiteral("クイック"), QStringLiteral("備考"),
        QStringLiteral("標準数量"), QStringLiteral("配達パターン"),
        QStringLiteral("曜日指定")};
    return fields;
}

// With the prefix m. the list starts m."名称", m."グループ名"; with an empty prefix it gives the bare
// quoted names.
QString fieldList(const QString& prefix) {
    QStringList out;
    for (const QString& f : masterFields()) out << prefix + '"' + f + '"';
    return out.join(QStringLiteral(", "));
}

// Empties `table` and runs `fill` in one step.
template <class Fill>
bool refill(db::Database& work, const QString& table, Fill&& fill) {
    db::Transaction step(work);
    // The chain stops at the first failure, so commit is reached only when the delete and every
    // insert went through.
    return step.active() && work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table)) && fill() &&
           step.commit();
}

}  // namespace

bool FillCustomerListPrint(core::Context& ctx) {
    return refill(ctx.WorkDb, QStringLiteral("w顧客一覧印刷"), [&] {
        return ctx.WorkDb.exec(QStringLiteral("INSERT INTO \"w顧客一覧印刷\" (") + kListFields +
                               QStringLiteral(") SELECT ") + kListFields +
                               QStringLiteral(" FROM \"w顧客一覧\" WHERE \"チェック\" <> 0 "
                                              "ORDER BY rowid"));
    });
}

bool FillCustomerDetailPrint(core::Context& ctx, const QString& customerClass) {
    db::Database& work = ctx.WorkDb;
    const QString data = QString::fromUtf16(kDataSchema);
    // Attached before the step begins, so a failed attach returns with the old rows still in
    // place.
    if (!work.attach(data, ctx.DataDb.path())) return false;
    return refill(work, QStringLiteral("w顧客マスタ"), [&] {
        // A list row with a Null group is matched to the master's '' group by the COALESCE; a
        // plain = would drop it. A ticked row whose customer is no longer in the master adds
        // nothing.
        QString sql = QStringLiteral("INSERT INTO \"w顧客マスタ\" (") + fieldList({}) +
                      QStringLiteral(") SELECT ") + fieldList(QStringLiteral("m.")) +
                      QStringLiteral(
                          " FROM \"w顧客一覧\" l JOIN %1.\"顧客マスタ\" m ON "
                          "m.\"名称\" = l.\"名称\" AND m.\"グループ名\" = "
                          "COALESCE(l.\"グループ名\", '') WHERE l.\"チェック\" <> 0")
                          .arg(data);
        QVariantList params;
        // The class is tested on the master row, since "w顧客一覧" has no class column.
        if (!customerClass.isEmpty()) {
            sql += QStringLiteral(" AND m.\"顧客区分\" = ?");
            params << customerClass;
        }
        return work.exec(sql + QStringLiteral(" ORDER BY l.rowid, m.rowid"), params);
    });
}

QString LabelNameLine(const QString& name, const QString& honorific) {
    // The name is not trimmed, and an empty honorific still leaves the full-width space at the
    // end.
    return name + QStringLiteral("　") + honorific.trimmed();
}

bool FillLabelPrint(core::Context& ctx, int startPos) {
    db::Database& work = ctx.WorkDb;
    return refill(work, QStringLiteral("wタックシール印刷"), [&] {
        db::Statement add(work,
                          QStringLiteral("INSERT INTO \"wタックシール印刷\" (\"郵便番号\", "
                                         "\"名称\", \"住所1\", \"住所2\") VALUES (?, ?, ?, ?)"));
        bool ok = true;
        // With startPos 3, three all-Null rows go in first and the first customer takes the fourth
        // label. Zero or less adds no blanks.
        for (int i = 0; i < startPos && ok; ++i)
            ok = add.exec({QVariant(), QVariant(), QVariant(), QVariant()});
        db::Query rows = work.query(QStringLiteral(
            "SELECT \"郵便番号\", \"名称\", \"敬称\", \"住所1\", \"住所2\" FROM \"w顧客一覧\" "
            "WHERE \"チェック\" <> 0 ORDER BY rowid"));
        // Without this check a failed read would look like an empty list, and the step would
        // commit a table holding just the blanks.
        ok = ok && rows.ok();
        while (ok && rows.next())
            ok = add.exec({core::FormatPostalCode(rows.value(0).toString()),
                           LabelNameLine(rows.value(1).toString(), rows.value(2).toString()),
                           rows.value(3), rows.value(4)});
        return ok;
    });
}

}  // namespace rivo::masters
