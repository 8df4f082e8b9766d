/*
 * Clears whole parts of the data database, or what belongs to one customer name, through a single
 * sequence of question, deletion and report. A chosen deletion becomes a subject text and a list
 * of portions, and runDeletion runs these inside one transaction on ctx.DataDb. The portions
 * defined here open no transaction of their own, so a false from a later one also undoes what the
 * earlier ones deleted.
 */
#include "maintenance/bulkdeletion.h"

#include <functional>
#include <vector>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "maintenance/settingsreset.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {

using Portion = std::function<bool(core::Context&)>;

// Binds the same params to each statement, so all statements of one call need the same
// placeholders. Statements that ran before a failing one stay in the caller's transaction until it
// is rolled back.
bool execAll(core::Context& ctx, std::initializer_list<const char16_t*> statements,
             const QVariantList& params = {}) {
    for (const char16_t* sql : statements)
        if (!ctx.DataDb.exec(QString::fromUtf16(sql), params)) return false;
    return true;
}

struct Deletion {
    const char16_t* subject;
    std::vector<Portion> portions;
};

// A new enumerator needs its own case: whatever is not returned inside the switch reaches the last
// return, which deletes everything. A deletion that lists DelAllUriageList must also be named in
// ClearsSlips.
Deletion deletionOf(BulkDeletion which) {
    switch (which) {
        case BulkDeletion::AllSlips:
            return {u"すべての売上伝票", {DelAllUriageList}};
        case BulkDeletion::AllProducts:
            return {u"すべての商品情報", {DelAllSyohin}};
        case BulkDeletion::CodeLists:
            return {u"すべてのコード表", {DelAllCodeMaster}};
        case BulkDeletion::CustomersAndSlips:
            return {u"すべての顧客情報、売上伝票", {DelAllUriageList, DelAllKokyaku}};
        case BulkDeletion::Everything:
            break;
    }
    return {u"すべてのデータ",
            {DelAllUriageList, DelAllKokyaku, DelAllSyohin, DelAllCodeMaster, Delete自社情報}};
}

// Asks, runs the portions in one transaction and reports.
StepOutcome runDeletion(core::Context& ctx, const QString& subject,
                        const std::function<bool()>& portions,
                        const std::function<void()>& started) {
    if (!core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("伝票確認2"), subject))
        return StepOutcome::Declined;
    if (started) started();
    db::Transaction step(ctx.DataDb);
    // The commit is tried only after every portion has succeeded, and a failed commit is handled
    // like a failed portion.
    if (!step.active() || !portions() || !step.commit()) {
        // Rolled back before the message, so that the transaction is not held open while the
        // operator reads it.
        step.rollback();
        core::ShowDeleteFailed(ctx);
        return StepOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("伝票完了2"), subject);
    return StepOutcome::Done;
}

}  // namespace

bool DelAllUriageList(core::Context& ctx) {
    return execAll(ctx, {u"DELETE FROM \"顧客元帳\"", u"DELETE FROM \"顧客元帳ヘッダ\"",
                         u"UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = NULL"});
}

bool DelAllKokyaku(core::Context& ctx) { return execAll(ctx, {u"DELETE FROM \"顧客マスタ\""}); }

bool DelAllSyohin(core::Context& ctx) { return execAll(ctx, {u"DELETE FROM \"商品マスタ\""}); }

bool DelAllCodeMaster(core::Context& ctx) {
    return execAll(ctx,
                   {u"UPDATE \"コードマスタ\" SET \"sname\" = NULL", u"DELETE FROM \"売伝備考\""});
}

bool ClearsSlips(BulkDeletion which) {
    return which == BulkDeletion::AllSlips || which == BulkDeletion::CustomersAndSlips ||
           which == BulkDeletion::Everything;
}

StepOutcome RunBulkDeletion(core::Context& ctx, BulkDeletion which,
                            const std::function<void()>& started) {
    const Deletion d = deletionOf(which);
    return runDeletion(
        ctx, QString::fromUtf16(d.subject),
        [&] {
            for (const Portion& portion : d.portions)
                if (!portion(ctx)) return false;
            return true;
        },
        started);
}

StepOutcome DelSiteiKokyaku(core::Context& ctx, const QString& name,
                            const std::function<void()>& started) {
    // An empty name is stopped here because the deletes below compare by equality and would take
    // the rows stored with an empty name.
    if (name.isEmpty()) {
        core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("必須入力なし"),
                      QStringLiteral("顧客名が"));
        return StepOutcome::Refused;
    }
    return runDeletion(
        ctx, name + QStringLiteral("の顧客情報、売上伝票、見積書"),
        [&] {
            // Ledger rows are chosen by the billed name, headers and customers by their own name.
            // For the name A, a ledger row billed to A goes even if its header is under B, while
            // the header of B stays.
            return execAll(ctx,
                           {u"DELETE FROM \"顧客元帳\" WHERE \"請求先名\" = ?",
                            u"DELETE FROM \"顧客元帳ヘッダ\" WHERE \"名称\" = ?",
                            u"DELETE FROM \"顧客マスタ\" WHERE \"名称\" = ?"},
                           {name});
        },
        started);
}

}  // namespace rivo::maintenance
