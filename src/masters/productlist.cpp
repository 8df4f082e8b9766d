/*
 * Keeps an editable copy of the product master in a work table and brings the edits back. Reading
 * attaches the master's file to the work database and copies the rows in one transaction;
 * registration and deletion read the work table first and then change the master in a transaction
 * of their own. Rows are matched to products by name, not by a stored id. Registration changes or
 * adds products but removes none, so a product leaves the master here through the marked-row
 * deletion.
 */
#include "masters/productlist.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

// The column order is a contract: registration reads these fields as values 0 to 6 and binds them
// in the same order to its UPDATE and INSERT, so a change here must be made there too.
const QString kFields = QStringLiteral(
    "\"名称\", \"商品区分\", \"単位\", \"単価\", \"ふりがな\", \"非課税\", \"クイック\"");
// COALESCE turns a Null name into '', so a Null name and one of spaces alone both fail the test.
const QString kNamed = QStringLiteral("TRIM(COALESCE(\"名称\", '')) <> ''");

ProductStepOutcome readFailed(core::Context& ctx) {
    core::ShowReadFailed(ctx);
    return ProductStepOutcome::Failed;
}

}  // namespace

// ProductOrderClause picks its clause by position in this list, so moving an entry changes which
// sort its text gives.
const QStringList& ProductOrders() {
    static const QStringList orders = {QStringLiteral("品名"), QStringLiteral("ふりがな"),
                                       QStringLiteral("単価"), QStringLiteral("単価+ふりがな")};
    return orders;
}

QString ProductOrderClause(const QString& order) {
    // rowid last: products of equal keys keep the order they were stored in.
    if (order == ProductOrders()[1]) return QStringLiteral(" ORDER BY \"ふりがな\", rowid");
    // Two products at 100 come in name order here, and in order of reading under the combined
    // entry below. SQLite sorts Null first, so products without a price lead the list.
    if (order == ProductOrders()[2]) return QStringLiteral(" ORDER BY \"単価\", \"名称\", rowid");
    if (order == ProductOrders()[3])
        return QStringLiteral(" ORDER BY \"単価\", \"ふりがな\", rowid");
    return QStringLiteral(" ORDER BY \"名称\", rowid");
}

// Opens no transaction of its own, so Read商品マスタ can run it inside its step and have the emptying
// undone with the rest.
bool Clear商品マスタ一覧(core::Context& ctx) {
    return ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w商品マスタ\""));
}

bool Read商品マスタ(core::Context& ctx, const QString& productClass, const QString& order) {
    db::Database& work = ctx.WorkDb;
    const QString data = QString::fromUtf16(kDataSchema);
    if (!work.attach(data, ctx.DataDb.path())) return false;
    db::Transaction step(work);
    if (!step.active() || !Clear商品マスタ一覧(ctx)) return false;
    // The literal 0 makes each copied row start unmarked. The sort clause appended at the end sets
    // the order of insertion, and with it the order of the work table's rowids.
    QString sql = QStringLiteral("INSERT INTO \"w商品マスタ\" (\"チェック\", ") + kFields +
                  QStringLiteral(") SELECT 0, ") + kFields +
                  QStringLiteral(" FROM %1.\"商品マスタ\"").arg(data);
    QVariantList params;
    if (!productClass.isEmpty()) {
        sql += QStringLiteral(" WHERE \"商品区分\" = ?");
        params << productClass;
    }
    return work.exec(sql + ProductOrderClause(order), params) && step.commit();
}

// Counts the work table, so a row added in the grid counts once it has a name, even before it is
// registered. If the master cannot be counted, the list's number stands alone.
QString ProductCountText(core::Context& ctx, const QString& productClass) {
    const auto listed =
        ctx.WorkDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"w商品マスタ\" WHERE ") + kNamed);
    const QString n = QString::number(listed ? listed->toInt() : 0);
    if (productClass.isEmpty()) return n;
    const auto total =
        ctx.DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"商品マスタ\" WHERE ") + kNamed);
    return total ? n + QStringLiteral(" / ") + QString::number(total->toInt()) : n;
}

bool AddNewRec商品情報(core::Context& ctx) {
    return ctx.WorkDb.exec(QStringLiteral(
        "INSERT INTO \"w商品マスタ\" (\"チェック\", \"非課税\", \"クイック\") VALUES (0, 0, 0)"));
}

ProductStepOutcome Entry商品マスタ(core::Context& ctx, bool confirm) {
    if (confirm && !core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"),
                                  QStringLiteral("商品マスタ")))
        return ProductStepOutcome::Declined;
    // In reading order, so of two rows of one name the later one decides the stored values.
    db::Query rows = ctx.WorkDb.query(QStringLiteral("SELECT ") + kFields +
                                      QStringLiteral(" FROM \"w商品マスタ\" WHERE ") + kNamed +
                                      QStringLiteral(" ORDER BY \"ふりがな\", rowid"));
    // Rows read short would store part of the list as if it were the whole.
    if (!rows.ok()) return readFailed(ctx);
    db::Database& data = ctx.DataDb;
    // Declared outside the block so that the statements and the transaction have ended before the
    // result message below waits for the operator.
    bool stored = false;
    {
        db::Transaction step(data);
        // The first product of the name is changed, as a look-up by name would find it.
        db::Statement change(
            data, QStringLiteral("UPDATE \"商品マスタ\" SET \"名称\" = ?, \"商品区分\" = ?, "
                                 "\"単位\" = ?, \"単価\" = ?, \"ふりがな\" = ?, \"非課税\" = ?, "
                                 "\"クイック\" = ? WHERE rowid = (SELECT rowid FROM "
                                 "\"商品マスタ\" WHERE \"名称\" = ? ORDER BY rowid LIMIT 1)"));
        db::Statement add(data, QStringLiteral("INSERT INTO \"商品マスタ\" (") + kFields +
                                    QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?)"));
        stored = step.active();
        while (stored && rows.next()) {
            // Yes/no fields hold yes or no: an unticked new row stores no.
            QVariantList values = {rows.value(0),
                                   rows.value(1),
                                   rows.value(2),
                                   rows.value(3),
                                   rows.value(4),
                                   rows.value(5).toBool() ? 1 : 0,
                                   rows.value(6).toBool() ? 1 : 0};
            // The name is bound twice: first as the new value, then as the eighth parameter that
            // finds the row.
            stored = change.exec(values + QVariantList{rows.value(0)});
            // SQLite counts matched rows even if their values stay the same, so 0 means that no
            // product has this name. With two list rows "A" at 100 and 120 and no "A" stored, the
            // first is added and the second changes it to 120.
            if (stored && change.rowsAffected() == 0) stored = add.exec(values);
        }
        // next() returns false at the end and on a read error alike, so this check must come
        // before the commit.
        if (stored && !rows.ok()) return readFailed(ctx);
        stored = stored && step.commit();
    }
    if (!stored) {
        core::ShowRegisterFailed(ctx);
        return ProductStepOutcome::Failed;
    }
    if (confirm)
        core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"),
                      QStringLiteral("商品マスタ"));
    return ProductStepOutcome::Done;
}

ProductStepOutcome LineDelete商品マスタ(core::Context& ctx) {
    QVariantList names;
    db::Query marked = ctx.WorkDb.query(
        QStringLiteral("SELECT \"名称\" FROM \"w商品マスタ\" WHERE \"チェック\" <> 0"));
    // Kept apart from names: a marked row whose name is Null has nothing to delete in the master,
    // but must still lead to the question and leave the list.
    bool any = false;
    while (marked.next()) {
        any = true;
        if (marked.value(0).isValid()) names << marked.value(0);
    }
    // Marks read short would delete only some of the products the operator chose.
    if (!marked.ok()) return readFailed(ctx);
    if (!any) return ProductStepOutcome::Nothing;
    if (!core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("伝票確認2"),
                       QStringLiteral("指定されたデータ")))
        return ProductStepOutcome::Declined;
    db::Database& data = ctx.DataDb;
    bool deleted = false;
    {
        db::Transaction step(data);
        // Removes each product of the name, whereas registration changes just the first one.
        db::Statement remove(data, QStringLiteral("DELETE FROM \"商品マスタ\" WHERE \"名称\" = ?"));
        deleted = step.active();
        for (const QVariant& name : names)
            if (deleted) deleted = remove.exec({name});
        deleted = deleted && step.commit();
    }
    if (!deleted) {
        core::ShowDeleteFailed(ctx);
        return ProductStepOutcome::Failed;
    }
    // Deleted either way; a list that still shows them is told, so it is read again.
    if (!ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w商品マスタ\" WHERE \"チェック\" <> 0")))
        core::ShowReadFailed(ctx);
    return ProductStepOutcome::Done;
}

}  // namespace rivo::masters
