#include "masters/codetable.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::masters {

namespace {

constexpr int kSlots = 99;

QString slotNumber(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void tell(core::Context& ctx, const QString& text) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

}  // namespace

CodeTable::CodeTable(core::Context& ctx) : m_ctx(ctx) {
    // The kind's stored values again, under the kind the list was held for.
    m_rows.setRefill([this] {
        (void)EnsureMasterWorkTables(m_ctx.WorkDb);
        (void)Readコードマスタ(m_heldKind);
    });
}

const QStringList& CodeTable::kinds() {
    static const QStringList list = {QStringLiteral("単位"),     QStringLiteral("担当"),
                                     QStringLiteral("敬称"),     QStringLiteral("グループ名"),
                                     QStringLiteral("顧客区分"), QStringLiteral("商品区分"),
                                     QStringLiteral("入金金種"), QStringLiteral("但書")};
    return list;
}

namespace {

// The 99 blank slots, in one step: a failure leaves the list as it was.
bool writeBlankSlots(db::Database& work) {
    db::Transaction step(work);
    if (!step.active() || !work.exec(QStringLiteral("DELETE FROM \"wコードマスタ\""))) return false;
    db::Statement add(work, QStringLiteral("INSERT INTO \"wコードマスタ\" (\"code\", \"チェック\") "
                                           "VALUES (?, 0)"));
    for (int n = 1; n <= kSlots; ++n)
        if (!add.exec({slotNumber(n)})) return false;
    return step.commit();
}

}  // namespace

core::Told CodeTable::Clearコード明細(const QString& kind) {
    m_heldKind = kind;
    return m_rows.note(m_ctx, writeBlankSlots(m_ctx.WorkDb));
}

CodeTable::ReadOutcome CodeTable::Readコードマスタ(const QString& kind) {
    if (!Clearコード明細(kind)) return ReadOutcome::Failed;
    if (kind.isEmpty()) return ReadOutcome::NoneStored;
    db::Query stored = m_ctx.DataDb.query(QStringLiteral("SELECT \"code\", \"sname\" FROM "
                                                         "\"コードマスタ\" WHERE \"kcode\" = ? "
                                                         "ORDER BY \"code\", rowid"),
                                          {kind});
    db::Database& work = m_ctx.WorkDb;
    db::Transaction step(work);
    db::Statement fill(work, QStringLiteral("UPDATE \"wコードマスタ\" SET \"sname\" = ? "
                                            "WHERE \"code\" = ?"));
    bool any = false;
    bool ok = stored.ok() && fill.ok();
    while (ok && stored.next()) {
        any = true;
        ok = fill.exec({stored.value(1), stored.value(0).toString()});
    }
    // A read cut short leaves part of the kind's values: the list is not stored from.
    if (!m_rows.note(m_ctx, ok && stored.ok() && step.commit())) return ReadOutcome::Failed;
    return any ? ReadOutcome::Stored : ReadOutcome::NoneStored;
}

std::optional<CodeTable::Outcome> CodeTable::refuseKind(const QString& kind,
                                                        const QString& wrongKindText) {
    if (kind.isEmpty()) {
        core::ShowMsg(m_ctx, QStringLiteral("入力"), QStringLiteral("区分なし"), QString());
        return Outcome::NoKind;
    }
    // The list shown may have been read under another kind than the combo now shows; storing
    // it would overwrite that other kind's list.
    if (kind != m_heldKind) {
        tell(m_ctx, wrongKindText.arg(m_heldKind, kind));
        return Outcome::WrongKind;
    }
    return std::nullopt;
}

CodeTable::Outcome CodeTable::Entryコードマスタ(const QString& kind, bool ask) {
    if (!m_rows.mayUse(m_ctx)) return Outcome::NotRead;
    if (ask) {
        if (const auto refused =
                refuseKind(kind, QStringLiteral("表示中の一覧は「%1」です。「%2」を登録するには、"
                                                "先に読込で「%2」の一覧を表示してください。")))
            return *refused;
        const auto values = m_ctx.WorkDb.scalar(QStringLiteral(
            "SELECT COUNT(*) FROM \"wコードマスタ\" WHERE COALESCE(\"sname\", '') <> ''"));
        if (!values || values->toInt() == 0) return Outcome::Nothing;
        if (!core::ShowMsg(m_ctx, QStringLiteral("登録"), QStringLiteral("確認"), kind))
            return Outcome::Declined;
    }
    if (!write(kind, false)) {
        core::ShowRegisterFailed(m_ctx);
        return Outcome::Failed;
    }
    // Stored either way; a list that cannot be blanked afterwards is told and not stored again.
    Clearコード明細(kind);
    return Outcome::Stored;
}

CodeTable::Outcome CodeTable::Deleteコードマスタ(const QString& kind) {
    if (!m_rows.mayUse(m_ctx, core::RowsRead::Step::Delete)) return Outcome::NotRead;
    if (const auto refused =
            refuseKind(kind, QStringLiteral("表示中の一覧は「%1」です。「%2」から削除するには、"
                                            "先に読込で「%2」の一覧を表示してください。")))
        return *refused;
    const auto marked = m_ctx.WorkDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"wコードマスタ\" WHERE \"チェック\" <> 0"));
    if (!marked || marked->toInt() == 0) return Outcome::Nothing;
    if (!core::ShowMsg(m_ctx, QStringLiteral("削除"), QStringLiteral("伝票確認2"),
                       QStringLiteral("指定されたデータ")))
        return Outcome::Declined;
    if (!write(kind, true)) {
        core::ShowDeleteFailed(m_ctx);
        return Outcome::Failed;
    }
    Clearコード明細(kind);  // as after storing
    return Outcome::Stored;
}

bool CodeTable::write(const QString& kind, bool freeMarked) {
    // Marked slots are freed as they are written, so a failed step leaves the list as it was.
    db::Query rows = m_ctx.WorkDb.query(
        QStringLiteral(
            "SELECT \"code\", CASE WHEN ? AND \"チェック\" <> 0 THEN NULL ELSE \"sname\" END "
            "FROM \"wコードマスタ\" ORDER BY \"code\", rowid"),
        {freeMarked ? 1 : 0});
    if (!rows.ok()) return false;
    db::Database& data = m_ctx.DataDb;
    db::Transaction step(data);
    if (!step.active() ||
        !data.exec(QStringLiteral("DELETE FROM \"コードマスタ\" WHERE \"kcode\" = ?"), {kind}))
        return false;
    db::Statement add(data, QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", "
                                           "\"sname\") VALUES (?, ?, ?)"));
    for (int n = 1; n <= kSlots && rows.next(); ++n) {
        if (rows.value(0).toString().isEmpty()) break;
        // An emptied value is a free slot: Null, never the empty text.
        const QVariant value = rows.value(1).toString().isEmpty() ? QVariant() : rows.value(1);
        if (!add.exec({kind, slotNumber(n), value})) return false;
    }
    return step.commit();
}

}  // namespace rivo::masters
