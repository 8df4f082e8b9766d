#include "slip/slipautoentry.h"

#include <QHash>
#include <QStringList>
#include <optional>

#include "core/codelists/countupremark.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/slipcustomerentry.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {

QVariant moneyOrNull(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

QVariant nullableText(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

// Texts of the boxes are stored as typed; an empty box is the empty text, never Null.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Stored and new values compare alike when both are Null, or both hold the same text or
// number; a product whose master already holds the line's values is not rewritten.
bool sameValue(const QVariant& stored, const QVariant& wanted) {
    if (!stored.isValid() || !wanted.isValid()) return stored.isValid() == wanted.isValid();
    return stored.toString() == wanted.toString();
}

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const SalesSlip& slip, const BillTo& billTo) {
    masters::SlipCustomerEntry e;
    e.名称 = boxText(slip.cmb顧客名);
    e.グループ名 = boxText(slip.cmbグループ名);
    e.顧客区分 = boxText(slip.cmb顧客区分);
    e.ふりがな = boxText(slip.txtふりがな);
    e.電話番号 = boxText(slip.txt電話番号);
    e.郵便番号 = boxText(slip.txt郵便番号);
    e.住所1 = boxText(slip.txt住所1);
    e.住所2 = boxText(slip.txt住所2);
    e.税区分 = boxText(slip.cmb税区分);
    e.税端数 = boxText(slip.cmb税端数);
    e.税処理 = boxText(slip.cmb税処理);
    e.クイック = slip.Chk顧客クイック;
    if (slip.closingDay() > 0) e.締日 = slip.closingDay();
    e.敬称 = boxText(slip.cmb敬称);
    e.Email = boxText(slip.txtMail);
    e.fax = boxText(slip.txtFAX);
    e.請求先名 = billTo.name;
    e.請求先グループ名 = billTo.group;
    return masters::StoreSlipCustomer(ctx, e);
}

bool AutoEntry商品(core::Context& ctx, const SalesSlip& slip) {
    if (!ctx.settings.AutoEntryProduct) return true;
    // One write per product: where a product stands on several lines the last one wins.
    QList<QString> order;
    QHash<QString, const SlipLine*> lastLine;
    for (const SlipLine& line : slip.lines) {
        if (!line.単価 || !line.isPosted()) continue;
        const QString name = line.商品名.trimmed();
        if (!lastLine.contains(name)) order << name;
        lastLine[name] = &line;
    }
    if (order.isEmpty()) return true;

    // The stored products of every name in one read; the first row of a name is the one kept
    // up to date.
    auto& db = ctx.DataDb;
    QStringList marks;
    for (qsizetype i = 0; i < order.size(); ++i) marks << QStringLiteral("?");
    QVariantList names;
    for (const QString& name : order) names << name;
    struct Stored {
        QVariant rowId;
        QVariantList values;
    };
    QHash<QString, Stored> stored;
    db::Query q =
        db.query(QStringLiteral("SELECT rowid, \"名称\", \"単位\", \"商品区分\", \"単価\", "
                                "\"ふりがな\" FROM \"商品マスタ\" WHERE \"名称\" IN (") +
                     marks.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY rowid"),
                 names);
    while (q.next()) {
        const QString name = q.value(1).toString();
        if (!stored.contains(name))
            stored.insert(name, {q.value(0), {q.value(2), q.value(3), q.value(4), q.value(5)}});
    }
    if (!q.ok()) return false;

    // Prepared on first use: a slip of known products at their usual prices writes nothing.
    std::optional<db::Statement> update, insert;
    for (const QString& name : order) {
        const SlipLine& line = *lastLine.value(name);
        const QVariantList values{nullableText(line.単位), nullableText(line.商品区分),
                                  moneyOrNull(line.単価), nullableText(line.ふりがな)};
        const auto found = stored.constFind(name);
        if (found == stored.constEnd()) {
            if (!insert)
                insert.emplace(
                    db, QStringLiteral("INSERT INTO \"商品マスタ\" (\"単位\", \"商品区分\", "
                                       "\"単価\", \"ふりがな\", \"名称\") VALUES (?, ?, ?, ?, ?)"));
            if (!insert->exec(values + QVariantList{name})) return false;
            continue;
        }
        bool same = true;
        for (int i = 0; i < values.size(); ++i)
            same = same && sameValue(found->values[i], values[i]);
        if (same) continue;
        if (!update)
            update.emplace(
                db, QStringLiteral("UPDATE \"商品マスタ\" SET \"単位\" = ?, \"商品区分\" = ?, "
                                   "\"単価\" = ?, \"ふりがな\" = ? WHERE rowid = ?"));
        if (!update->exec(values + QVariantList{found->rowId})) return false;
    }
    return true;
}

bool CountUp売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return true;
    // Only the first row of the remark counts, as a record-set walk would find it.
    return ctx.DataDb.exec(
        QStringLiteral("UPDATE \"売伝備考\" SET \"Cnt\" = \"Cnt\" + 1 WHERE rowid = (SELECT rowid "
                       "FROM \"売伝備考\" WHERE \"sname\" = ? ORDER BY rowid LIMIT 1)"),
        {slip.txt備考});
}

bool Entry売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return false;
    if (!core::MsgEntry(ctx, QStringLiteral("確認"), QStringLiteral(" 売上伝票の備考")))
        return false;
    core::CountUpRemark(ctx, slip.txt備考);
    core::MsgEntry(ctx, QStringLiteral("完了"), QStringLiteral("売上伝票の備考 "));
    return true;
}

}  // namespace rivo::slip
