/*
 * Fills the work table with customers from the master, keeps their tick marks and deletes the
 * ticked ones from the master. Rows are inserted in the chosen order, so the work table's rowid
 * stands for the position in the list; finding the first tick and collecting the ticks both rely
 * on that. Deleting reads the ticks from the work file but changes only the data file, so the list
 * still shows deleted customers until it is read again.
 */
#include "masters/customerlist.h"

#include <optional>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/workfile.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// Used for both the INSERT columns and the SELECT, which keeps the two matched by position.
const QString kListFields = QStringLiteral(
    "\"グループ名\", \"名称\", \"ふりがな\", \"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", "
    "\"敬称\"");

// The entry is the text offered and compared; the clause is appended straight to the SQL, so it
// must begin with a space.
struct Order {
    const char16_t* entry;
    const char16_t* clause;
};
// rowid last: customers of equal keys keep the order they were stored in.
const Order kOrders[] = {
    {u"顧客名 昇順", u" ORDER BY \"名称\", rowid"},
    {u"顧客名 降順", u" ORDER BY \"名称\" DESC, rowid"},
    {u"グループ名+顧客名 昇順", u" ORDER BY \"グループ名\", \"名称\", rowid"},
    {u"グループ名+顧客名 降順", u" ORDER BY \"グループ名\" DESC, \"名称\" DESC, rowid"},
    {u"ふりがな 昇順", u" ORDER BY \"ふりがな\", rowid"},
    {u"ふりがな 降順", u" ORDER BY \"ふりがな\" DESC, rowid"},
    {u"グループ名+ふりがな 昇順", u" ORDER BY \"グループ名\", \"ふりがな\", rowid"},
    {u"グループ名+ふりがな 降順", u" ORDER BY \"グループ名\" DESC, \"ふりがな\" DESC, rowid"},
};

}  // namespace

const QStringList& CustomerOrders() {
    static const QStringList orders = [] {
        QStringList out;
        for (const Order& o : kOrders) out << s(o.entry);
        return out;
    }();
    return orders;
}

// Only clauses from the table reach the SQL; an order that matches no entry falls back to the
// first, by name ascending.
QString CustomerOrderClause(const QString& order) {
    for (const Order& o : kOrders)
        if (order == s(o.entry)) return s(o.clause);
    return s(kOrders[0].clause);
}

bool Clear顧客一覧(core::Context& ctx) {
    return ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w顧客一覧\""));
}

namespace {

// Returns the number of customers listed, or nullopt when a step fails. The clear and the insert
// share one transaction, so a failed insert does not leave the list emptied.
std::optional<int> fillCustomerList(core::Context& ctx, const QString& customerClass,
                                    const QString& order) {
    db::Database& work = ctx.WorkDb;
    const QString data = QString::fromUtf16(kDataSchema);
    // The data file is attached to the work connection so that one INSERT ... SELECT can copy
    // across both files.
    if (!work.attach(data, ctx.DataDb.path())) return std::nullopt;
    db::Transaction step(work);
    if (!step.active() || !Clear顧客一覧(ctx)) return std::nullopt;
    QString sql = QStringLiteral("INSERT INTO \"w顧客一覧\" (") + kListFields +
                  QStringLiteral(") SELECT ") + kListFields +
                  QStringLiteral(" FROM %1.\"顧客マスタ\"").arg(data);
    QVariantList params;
    // The class alone narrows the list; the detail panel's group has no say in it.
    if (!customerClass.isEmpty()) {
        sql += QStringLiteral(" WHERE \"顧客区分\" = ?");
        params << customerClass;
    }
    if (!work.exec(sql + CustomerOrderClause(order), params)) return std::nullopt;
    // Taken right after the insert, before the commit runs another statement.
    const int listed = work.rowsAffected();
    return step.commit() ? std::optional<int>(listed) : std::nullopt;
}

}  // namespace

std::optional<int> Read顧客一覧(core::Context& ctx, const QString& customerClass,
                                const QString& order) {
    std::optional<int> listed;
    (void)core::RefillWorkTables(ctx, [&] {
        listed = fillCustomerList(ctx, customerClass, order);
        return listed.has_value();
    });
    return listed;
}

// Customers whose name is Null are not counted, and a failed query gives 0.
int CountCustomers(core::Context& ctx) {
    const auto total = ctx.DataDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\" WHERE \"名称\" IS NOT NULL"));
    return total ? total->toInt() : 0;
}

QString CustomerCountText(std::optional<int> listed, int total) {
    // A list that was not read shows no text, while an empty one still does: 0 of 340 gives "0 /
    // 340".
    if (!listed) return {};
    return QString::number(*listed) + QStringLiteral(" / ") + QString::number(total);
}

// There is no WHERE, so the flag is set on every listed row at once.
bool OnOff顧客リスト(core::Context& ctx, bool flag) {
    return ctx.WorkDb.exec(QStringLiteral("UPDATE \"w顧客一覧\" SET \"チェック\" = ?"),
                           {flag ? 1 : 0});
}

// Gives a zero-based row by counting the rows before the first tick: with the first tick on the
// third row, two precede it and the result is 2. Gaps between rowids do not matter.
int FirstTickedRow(core::Context& ctx) {
    const auto row = ctx.WorkDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"w顧客一覧\" WHERE rowid < (SELECT MIN(rowid) FROM "
                       "\"w顧客一覧\" WHERE \"チェック\" <> 0)"));
    // With no tick MIN is Null and the count is 0, the same as for a tick on the first row; this
    // second query tells them apart and lets -1 be returned.
    const auto any = ctx.WorkDb.scalar(
        QStringLiteral("SELECT 1 FROM \"w顧客一覧\" WHERE \"チェック\" <> 0 LIMIT 1"));
    return any && row ? row->toInt() : -1;
}

CustomerDeleteOutcome Delete顧客削除(core::Context& ctx) {
    // Held as QVariant so that a Null name or group stays Null when it is bound in the DELETE.
    struct Key {
        QVariant name, group;
    };
    QList<Key> ticked;
    db::Query rows =
        ctx.WorkDb.query(QStringLiteral("SELECT \"名称\", \"グループ名\" FROM \"w顧客一覧\" WHERE "
                                        "\"チェック\" <> 0 ORDER BY rowid"));
    while (rows.next()) ticked.append({rows.value(0), rows.value(1)});
    // Ticks read short would delete only some of the customers the operator chose.
    if (!rows.ok()) {
        core::ShowReadFailed(ctx);
        return CustomerDeleteOutcome::Failed;
    }
    if (ticked.isEmpty()) return CustomerDeleteOutcome::Nothing;
    if (!core::ShowMsg(ctx, s(u"削除"), s(u"伝票確認2"), s(u"指定された顧客")))
        return CustomerDeleteOutcome::Declined;

    // A customer still billed in the ledger stays, whatever group either side has.
    QList<Key> deletable;
    // A billed customer is reported and skipped, and the others still go on to deletion; if all
    // are billed, an empty transaction is committed and the outcome is Done.
    for (const Key& k : ticked) {
        const auto billed = ctx.DataDb.scalar(
            QStringLiteral("SELECT 1 FROM \"顧客元帳\" WHERE \"請求先名\" = ? LIMIT 1"), {k.name});
        if (billed)
            core::ShowMsg(ctx, s(u"削除"), s(u"削除不可能"),
                          k.name.toString() + s(u"は売上一覧で登録済みなので"));
        else
            deletable.append(k);
    }
    db::Database& data = ctx.DataDb;
    bool deleted = false;
    {
        db::Transaction step(data);
        // IS also matches Null against Null, which = would not, so customers without a group are
        // found. Name and group are both needed, as the same name may occur in several groups.
        db::Statement remove(data, QStringLiteral("DELETE FROM \"顧客マスタ\" WHERE \"名称\" IS ? "
                                                  "AND \"グループ名\" IS ?"));
        deleted = step.active();
        // The first failure stops further deletes and the commit, so either all deletable
        // customers go or none.
        for (const Key& k : deletable)
            if (deleted) deleted = remove.exec({k.name, k.group});
        deleted = deleted && step.commit();
    }
    // Tested outside the block, so the transaction has ended before the failure message is shown.
    if (!deleted) {
        core::ShowDeleteFailed(ctx);
        return CustomerDeleteOutcome::Failed;
    }
    return CustomerDeleteOutcome::Done;
}

}  // namespace rivo::masters
