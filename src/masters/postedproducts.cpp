#include "masters/postedproducts.h"

#include <QHash>
#include <QStringList>
#include <array>

#include "core/context.h"
#include "platform/db/rowreader.h"
#include "platform/db/statement.h"

namespace rivo::masters {

namespace {

// 単位, 商品区分, 単価, ふりがな: the fields a line writes, in the order of the SQL below.
constexpr int kFields = 4;
using Fields = std::array<QVariant, kFields>;
// A field a line leaves to the master is nullopt.
using Wanted = std::array<std::optional<QVariant>, kFields>;

Fields fieldsOf(const PostedProduct& p) {
    return {p.単位, p.商品区分, p.単価 ? p.単価->toVariant() : QVariant(), p.ふりがな};
}

bool filled(const QVariant& v) { return v.isValid() && !v.toString().isEmpty(); }

// Stored and new values compare alike when both are Null, or both hold the same text or
// number.
bool sameValue(const QVariant& stored, const QVariant& wanted) {
    if (!stored.isValid() || !wanted.isValid()) return stored.isValid() == wanted.isValid();
    return stored.toString() == wanted.toString();
}

struct Stored {
    QVariant rowId;
    Fields values;
};

// The first stored row (by rowid) of every name, in one read; nullopt when the read fails.
std::optional<QHash<QString, Stored>> readStored(db::Database& db, const QStringList& names) {
    QStringList marks;
    QVariantList bound;
    for (const QString& name : names) {
        marks << QStringLiteral("?");
        bound << name;
    }
    db::RowReader q(db,
                    QStringLiteral("SELECT rowid, \"名称\", \"単位\", \"商品区分\", \"単価\", "
                                   "\"ふりがな\" FROM \"商品マスタ\" WHERE \"名称\" IN (") +
                        marks.join(QStringLiteral(", ")) + u')',
                    bound);
    // The lowest rowid of a name is kept whatever order the rows come in: sorting them would
    // cost the read more than the rows themselves.
    QHash<QString, Stored> stored;
    while (q.next()) {
        const QString name = q.value(1).toString();
        const auto found = stored.constFind(name);
        if (found == stored.constEnd() || q.int64(0) < found->rowId.toLongLong())
            stored.insert(name, {q.value(0), {q.value(2), q.value(3), q.value(4), q.value(5)}});
    }
    if (!q.ok()) return std::nullopt;
    return stored;
}

}  // namespace

bool StorePostedProducts(core::Context& ctx, const QList<PostedProduct>& lines,
                         EmptyCells emptyCells) {
    if (!ctx.settings.AutoEntryProduct) return true;
    // One write per product: what its lines give, the later line over the earlier.
    QStringList order;
    QHash<QString, Wanted> wanted;
    QHash<QString, const PostedProduct*> lastLine;
    for (const PostedProduct& line : lines) {
        const QString name = line.名称.trimmed();
        if (name.isEmpty()) continue;  // a product without its key cannot be stored
        if (!wanted.contains(name)) order << name;
        lastLine[name] = &line;
        Wanted& w = wanted[name];
        const Fields values = fieldsOf(line);
        for (int i = 0; i < kFields; ++i)
            if (emptyCells == EmptyCells::Clear || filled(values[i])) w[i] = values[i];
    }
    if (order.isEmpty()) return true;

    auto& db = ctx.DataDb;
    const std::optional<QHash<QString, Stored>> stored = readStored(db, order);
    if (!stored) return false;

    // Prepared on first use: lines of known products at their usual values write nothing.
    std::optional<db::Statement> update, insert;
    for (const QString& name : order) {
        const Wanted& w = wanted.value(name);
        const auto found = stored->constFind(name);
        const bool exists = found != stored->constEnd();
        QVariantList values;
        bool same = exists;
        for (int i = 0; i < kFields; ++i) {
            const QVariant kept = exists ? found->values[i] : QVariant();
            values << w[i].value_or(kept);
            same = same && sameValue(kept, values.last());
        }
        if (same) continue;
        if (!exists) {
            if (!insert)
                insert.emplace(db, QStringLiteral("INSERT INTO \"商品マスタ\" (\"単位\", "
                                                  "\"商品区分\", \"単価\", \"ふりがな\", "
                                                  "\"名称\", \"非課税\", \"クイック\") "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"));
            // A Null flag would read as neither taxable nor exempt.
            const PostedProduct& last = *lastLine.value(name);
            if (!insert->exec(values << name << int(last.非課税) << int(last.クイック)))
                return false;
            continue;
        }
        if (!update)
            update.emplace(
                db, QStringLiteral("UPDATE \"商品マスタ\" SET \"単位\" = ?, \"商品区分\" = ?, "
                                   "\"単価\" = ?, \"ふりがな\" = ? WHERE rowid = ?"));
        if (!update->exec(values << found->rowId)) return false;
    }
    return true;
}

}  // namespace rivo::masters
