/*
 * Carries one product between a detail panel and the product master, with the exact name as its
 * key. The confirming registration asks the operator and then builds on the plain write, while
 * reading fills the same struct from a single stored row.
 */
#include "masters/productdetail.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"

namespace rivo::masters {

namespace {
// Turns a null QString into a non-null empty text, so an unset box is handed to the write as ""
// and not as a null value.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
}  // namespace

bool Entry商品詳細(core::Context& ctx, const ProductDetail& d) {
    if (d.名称.isEmpty()) return true;
    return db::upsertRow(ctx.DataDb, QStringLiteral("商品マスタ"),
                         {{QStringLiteral("名称"), d.名称}},
                         {{QStringLiteral("名称"), d.名称},
                          {QStringLiteral("商品区分"), boxText(d.商品区分)},
                          {QStringLiteral("単位"), boxText(d.単位)},
                          {QStringLiteral("単価"), d.単価.value_or(Money()).toVariant()},
                          {QStringLiteral("非課税"), d.非課税 ? 1 : 0},
                          {QStringLiteral("クイック"), d.クイック ? 1 : 0},
                          {QStringLiteral("ふりがな"), boxText(d.ふりがな)}});
}

bool ConfirmEntry商品詳細(core::Context& ctx, const ProductDetail& d) {
    if (d.名称.isEmpty()) return false;
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"), d.名称)) return false;
    if (!Entry商品詳細(ctx, d)) {
        core::ShowRegisterFailed(ctx);
        return false;
    }
    // The code lists are fed after the product is stored, so a declined or failed registration
    // adds no unit or class to them.
    if (!d.単位.isEmpty()) core::AutoEntryCode(ctx, QStringLiteral("単位"), d.単位);
    if (!d.商品区分.isEmpty()) core::AutoEntryCode(ctx, QStringLiteral("商品区分"), d.商品区分);
    return true;
}

std::optional<ProductDetail> Read商品詳細(core::Context& ctx, const QString& name) {
    db::Query row = ctx.DataDb.query(
        QStringLiteral(
            "SELECT \"商品区分\", \"単位\", \"単価\", \"ふりがな\", \"非課税\", "
            "\"クイック\" FROM \"商品マスタ\" WHERE \"名称\" = ? ORDER BY rowid LIMIT 1"),
        {name});
    if (!row.next()) return std::nullopt;
    // Filled by position: the SELECT's columns must stay in the order of ProductDetail's fields
    // after the name.
    return ProductDetail{name,
                         row.value(0).toString(),
                         row.value(1).toString(),
                         row.value(2).isNull() ? std::nullopt : Money::fromVariant(row.value(2)),
                         row.value(3).toString(),
                         row.value(4).toBool(),
                         row.value(5).toBool()};
}

}  // namespace rivo::masters
