#include "conversion/stagedtakeover.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "conversion/batchworkers.h"
#include "conversion/keyhashes.h"
#include "conversion/stagingcolumns.h"
#include "conversion/takeoverfiles.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/rowinserter.h"
#include "platform/db/rowreader.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyfile.h"

namespace rivo::conversion {

namespace {

using db::quoteIdent;

// Rows read, converted and staged at a time.
constexpr int kBatch = 4096;
// SQLite's caches while a table is taken over, in KiB (negative, as cache_size takes them).
// SQLite's sorter takes as much again as the main cache.
constexpr int kMainCache = -49152;
constexpr int kTempCache = -32768;
using namespace staging;

// "Row `alias` writes field `c`", as an SQL condition.
QString writes(const QString& alias, int c) {
    return QStringLiteral("(%1.%2 & %3)").arg(alias, col('w', c / kBits)).arg(bitOf(c));
}

// The affinity SQLite gives a field of this declared type: a staged key compares with another
// exactly as the stored values would.
QString affinityOf(const QString& declared) {
    const QString d = declared.toUpper();
    if (d.contains(u"INT")) return QStringLiteral("INTEGER");
    if (d.contains(u"CHAR") || d.contains(u"CLOB") || d.contains(u"TEXT"))
        return QStringLiteral("TEXT");
    if (d.isEmpty() || d.contains(u"BLOB")) return QStringLiteral("BLOB");
    if (d.contains(u"REAL") || d.contains(u"FLOA") || d.contains(u"DOUB"))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// A hash under which keys that SQLite holds equal are equal: numbers by value, texts as text.
quint64 keyHash(const QVariantList& key) {
    size_t h = 0;
    for (const QVariant& v : key) {
        switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Float: {
                const double d = v.toDouble();
                h = qHashMulti(h, 1, d == 0 ? 0.0 : d);
                break;
            }
            default:
                h = qHashMulti(h, 2, v.toString());
        }
    }
    return h;
}

}  // namespace

bool StagedTakeOver::suits(const TakeOverPlan& plan) {
    return !plan.key.isEmpty() && !plan.firstRowOnly && plan.keepLarger.isEmpty() &&
           plan.uniqueFields.isEmpty() && plan.requiredOnAdd.isEmpty() && plan.matchOrder.isEmpty();
}

StagedTakeOver::StagedTakeOver(const TakeOverPlan& plan, const TargetFields& target)
    : m_plan(plan),
      m_target(target),
      m_schema(QString::fromUtf16(kScratchSchema)),
      m_rows(newScratchName(QStringLiteral("takeover_rows"))),
      m_repeated(newScratchName(QStringLiteral("takeover_repeated"))) {
    // A key field of a kind this take-over does not convert keeps the old value as it is,
    // which the stored field may turn into another kind.
    for (const FieldMap& k : plan.key)
        if (!m_target.kind(k.target)) m_maybeRepeated = true;
}

QString StagedTakeOver::rows() const { return m_schema + u'.' + quoteIdent(m_rows); }

QString StagedTakeOver::repeated() const { return m_schema + u'.' + quoteIdent(m_repeated); }

QString StagedTakeOver::keyColumn(int key) const { return col('v', m_keyColumns[key]); }

QString StagedTakeOver::keyColumns() const {
    QStringList keyList;
    for (int i = 0; i < m_plan.key.size(); ++i) keyList.append(keyColumn(i));
    return keyList.join(u", ");
}

QString StagedTakeOver::keysEqual(const QString& a, const QString& b) const {
    QStringList terms;
    for (int i = 0; i < m_plan.key.size(); ++i)
        terms.append(a + u'.' + keyColumn(i) + u" IS " + b + u'.' + keyColumn(i));
    return terms.join(u" AND ");
}

QString StagedTakeOver::targetKeysEqual(const QString& rows) const {
    QStringList terms;
    for (int i = 0; i < m_plan.key.size(); ++i)
        terms.append(u"f." + quoteIdent(m_plan.key[i].target) + u" IS " + rows + u'.' +
                     keyColumn(i));
    return terms.join(u" AND ");
}

bool StagedTakeOver::createStaging(db::Database& db) {
    // A key field is staged once, as the value the row writes to it (which a staged row always
    // does, as it looks it up), with the stored field's affinity, so that a staged key compares
    // with another exactly as the stored values would.
    QStringList defs = {QStringLiteral("\"seq\" INTEGER PRIMARY KEY")};
    for (int c = 0; c < m_columns.size(); ++c) {
        const qsizetype key = m_keyColumns.indexOf(c);
        defs << (key < 0 ? col('v', c)
                         : col('v', c) + u' ' +
                               affinityOf(m_target.declaredType(m_plan.key[key].target)));
    }
    for (int m = 0; m < maskCount(m_columns.size()); ++m) defs << col('w', m);
    // "shown": the name the progress line shows; "ord": the row's sort key.
    defs << QStringLiteral("\"shown\"") << QStringLiteral("\"ord\" BLOB");
    return db.exec(u"CREATE TABLE " + rows() + u" (" + defs.join(u", ") + u")");
}

StagedTakeOver::Outcome StagedTakeOver::stage(db::Database& db, legacy::LegacyFile& source,
                                              const db::Transaction& step, bool labels,
                                              const RowLeftOut& leftOut, TakeOverTally& tally) {
    if (const auto inSql = stageInSql(db, source, step, labels, kBatch, tally)) return *inSql;
    const int keys = int(m_plan.key.size());
    Outcome outcome = Outcome::Written;
    const auto stop = [&](Outcome why) {
        outcome = why;
        return false;
    };
    const auto failed = [&] { return stop(step.intact() ? Outcome::RowByRow : Outcome::Failed); };
    std::optional<RowConverter> converter;
    std::optional<db::RowInserter> put;
    int fields = 0;
    QList<int> orderColumns;
    KeyHashes hashes;
    bool tracked = true;
    QList<qint64> masks;
    QByteArray last;
    bool inOrder = true;
    // Rows are converted a batch at a time on several threads (each row on its own, as the
    // plans' derived values are), then staged in the file's order on this one with the key
    // that puts them in the step's order.
    BatchWorkers workers(4);
    const int threads = workers.threads();
    std::vector<std::optional<ConvertedRow>> block(kBatch);
    std::vector<QByteArray> order(kBatch);
    std::vector<QString> unplaced(kBatch);
    const auto take = [&](const legacy::LegacyTable& batch) {
        if (!converter) {
            for (const QString& f : m_plan.order) {
                if (!batch.hasField(f)) return stop(Outcome::Nothing);
                orderColumns.append(batch.indexOf(f));
            }
            converter.emplace(m_plan, m_target, batch);
            m_columns = converter->fields();
            for (const FieldMap& k : m_plan.key) m_keyColumns.append(converter->indexOf(k.target));
            // A key no row writes is looked up otherwise than written: see below.
            if (m_keyColumns.contains(-1)) return stop(Outcome::RowByRow);
            if (!createStaging(db)) return stop(Outcome::Failed);
            fields = int(m_columns.size());
            const int width = fields + maskCount(fields) + 2;
            put.emplace(db, u"INSERT INTO " + rows() + u" VALUES (NULL" +
                                QStringLiteral(", ?").repeated(width) + u")");
            if (!put->ok()) return stop(Outcome::Failed);
            masks.resize(maskCount(fields));
        }
        converter->setRows(batch);
        const int count = batch.rowCount();
        workers.run([&](int from) {
            for (int i = from; i < count; i += threads) {
                unplaced[i].clear();
                block[i] = converter->convert(i, &unplaced[i]);
                order[i] = batch.sortKey(i, orderColumns);
            }
        });
        for (int i = 0; i < count; ++i) {
            const std::optional<ConvertedRow>& row = block[i];
            if (!row && unplaced[i].isEmpty()) ++tally.keyUnreadable;
            if (!row && !unplaced[i].isEmpty()) {
                tally.leaveOut(unplaced[i]);
                if (leftOut) leftOut(batch, i);
            }
            if (!row || !row->written.contains(true)) continue;
            tally.valuesLeftOut += row->valuesLeftOut;
            tally.textsCut += row->textsCut;
            tally.textsCleaned += row->textsCleaned;
            tally.defaulted += row->defaulted;
            // A row that writes its key otherwise than it looks it up (a Null text found as
            // "") moves out of its key: only the one-by-one take-over follows where it goes.
            for (int k = 0; k < keys; ++k) {
                const int c = m_keyColumns[k];
                if (!row->written[c] || row->values[c] != row->key[k])
                    return stop(Outcome::RowByRow);
            }
            bool bound = true;
            masks.fill(0);
            for (int c = 0; c < fields; ++c) {
                bound &= put->bind(c, row->values[c]);
                if (row->written[c]) masks[c / kBits] |= bitOf(c);
            }
            int at = fields;
            for (const qint64 m : std::as_const(masks)) bound &= put->bind(at++, qlonglong(m));
            // A name shown is marked with a leading "=", so that "" stays apart from none.
            std::optional<QString> name;
            if (labels) name = converter->label(i, row->derived);
            bound &= put->bind(at++, name ? QVariant(u'=' + *name) : QVariant());
            bound &= put->bind(at, order[i]);
            if (inOrder && order[i] < last) inOrder = false;
            last = order[i];
            if (!m_maybeRepeated && tracked) {
                if (hashes.full()) {
                    tracked = false;
                    hashes.clear();
                } else {
                    hashes.add(keyHash(row->key));
                }
            }
            if (!bound || !put->run()) return failed();
        }
        return true;
    };
    const legacy::TableRead read = source.readInBatches(m_plan.table, kBatch, take);
    if (outcome != Outcome::Written) return outcome;
    if (read.endsRun()) return Outcome::Failed;
    if (!read.ok() || !converter) return Outcome::Nothing;
    // Two rows of one key are folded into one; a hash shared by two keys only costs the fold.
    if (!m_maybeRepeated && tracked) {
        m_maybeRepeated = hashes.anyShared();
        hashes.clear();
    } else if (!m_maybeRepeated) {
        const auto repeated = db.scalar(u"SELECT EXISTS (SELECT 1 FROM " + rows() + u" GROUP BY " +
                                        keyColumns() + u" HAVING count(*) > 1)");
        if (!repeated) return Outcome::Failed;
        m_maybeRepeated = repeated->toBool();
    }
    // The step's order: the file's when its rows came in it, else by the sort keys (rows of
    // equal keys in the file's order). Only what needs it is sorted: the rows added, the
    // repeated keys and the names shown.
    m_order = inOrder ? QStringList{QStringLiteral("\"seq\"")}
                      : QStringList{QStringLiteral("\"ord\""), QStringLiteral("\"seq\"")};
    return Outcome::Written;
}

bool StagedTakeOver::fold(db::Database& db) {
    const QString keys = keyColumns();
    const auto ordered = [this](const QString& alias, const QString& direction) {
        QStringList terms;
        for (const QString& c : std::as_const(m_order)) terms.append(alias + c + direction);
        return terms.join(u", ");
    };
    // The rows of keys staged more than once, each marked whether it is its key's first in the
    // step's order: the index gives the window its order without a sort of its own.
    const QString numbered = u"SELECT \"seq\", row_number() OVER (PARTITION BY " + keys +
                             u" ORDER BY " + ordered({}, {}) +
                             u") AS \"n\", count(*) OVER (PARTITION BY " + keys +
                             u") AS \"c\" FROM " + rows();
    QStringList set;
    const QString same = keysEqual(QStringLiteral("x"), QStringLiteral("s"));
    QList<QStringList> masks(maskCount(m_columns.size()));
    for (int c = 0; c < m_columns.size(); ++c) {
        // Every row of a key writes its key fields, with the same values.
        if (m_keyColumns.contains(c)) {
            masks[c / kBits].append(QString::number(bitOf(c)));
            continue;
        }
        const QString x = writes(QStringLiteral("x"), c);
        set.append(col('v', c) + u" = (SELECT x." + col('v', c) + u" FROM " + rows() +
                   u" AS x WHERE " + same + u" AND " + x + u" ORDER BY " +
                   ordered(QStringLiteral("x."), QStringLiteral(" DESC")) + u" LIMIT 1)");
        masks[c / kBits].append(u"(CASE WHEN EXISTS (SELECT 1 FROM " + rows() + u" AS x WHERE " +
                                same + u" AND " + x + u") THEN " + QString::number(bitOf(c)) +
                                u" ELSE 0 END)");
    }
    for (int m = 0; m < masks.size(); ++m) set.append(col('w', m) + u" = " + masks[m].join(u" | "));
    // The first row of each repeated key takes the last value each field was given (only that
    // row of its key changes, so what the others hold is read as staged); the later rows go.
    return db.exec(u"CREATE INDEX " + m_schema + u'.' + quoteIdent(m_rows + u"_key") + u" ON " +
                   quoteIdent(m_rows) + u" (" + keys + u", " + ordered({}, {}) + u")") &&
           db.exec(u"CREATE TABLE " + repeated() +
                   u" AS SELECT \"seq\", \"n\" = 1 AS "
                   u"\"first\" FROM (" +
                   numbered + u") WHERE \"c\" > 1") &&
           db.exec(u"UPDATE " + rows() + u" AS s SET " + set.join(u", ") +
                   u" WHERE s.\"seq\" IN (SELECT \"seq\" FROM " + repeated() +
                   u" WHERE \"first\")") &&
           db.exec(u"DELETE FROM " + rows() + u" WHERE \"seq\" IN (SELECT \"seq\" FROM " +
                   repeated() + u" WHERE NOT \"first\")");
}

bool StagedTakeOver::update(db::Database& db) {
    const QString table = quoteIdent(m_plan.table);
    QStringList set;
    for (int c = 0; c < m_columns.size(); ++c) {
        // The key fields of a row found already hold what it would write.
        if (m_keyColumns.contains(c)) continue;
        const QString field = quoteIdent(m_columns[c]);
        set.append(field + u" = CASE WHEN " + writes(QStringLiteral("m"), c) + u" THEN m." +
                   col('v', c) + u" ELSE " + table + u'.' + field + u" END");
    }
    if (set.isEmpty()) return true;
    return db.exec(u"UPDATE " + table + u" SET " + set.join(u", ") +
                   u" FROM (SELECT s.*, (SELECT f.rowid FROM " + table + u" AS f WHERE " +
                   targetKeysEqual(QStringLiteral("s")) +
                   u" ORDER BY f.rowid LIMIT 1) AS \"target\" FROM " + rows() +
                   u" AS s) AS m WHERE " + table + u".rowid = m.\"target\"");
}

bool StagedTakeOver::blankOnAdd(const QString& field) const {
    for (const QString& b : m_plan.blankOnAdd)
        if (b.compare(field, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool StagedTakeOver::insert(db::Database& db, bool checkKeys) {
    const QString table = quoteIdent(m_plan.table);
    QStringList fields;
    QStringList values;
    for (int c = 0; c < m_columns.size(); ++c) {
        fields.append(quoteIdent(m_columns[c]));
        values.append(u"CASE WHEN " + writes(QStringLiteral("s"), c) + u" THEN s." + col('v', c) +
                      u" ELSE " + (blankOnAdd(m_columns[c]) ? u"''" : u"NULL") + u" END");
    }
    for (const QString& b : m_plan.blankOnAdd) {
        if (!m_target.has(b) || m_columns.contains(b, Qt::CaseInsensitive)) continue;
        fields.append(quoteIdent(b));
        values.append(QStringLiteral("''"));
    }
    const QString found = checkKeys
                              ? u" WHERE NOT EXISTS (SELECT 1 FROM " + table + u" AS f WHERE " +
                                    targetKeysEqual(QStringLiteral("s")) + u")"
                              : QString();
    return db.exec(u"INSERT INTO " + table + u" (" + fields.join(u", ") + u") SELECT " +
                   values.join(u", ") + u" FROM " + rows() + u" AS s" + found + u" ORDER BY s." +
                   m_order.join(u", s."));
}

bool StagedTakeOver::tellWritten(db::Database& db, const RowWritten& written) {
    db::RowReader q(db, u"SELECT " + keyColumns() + u" FROM " + rows());
    QVariantList key(m_plan.key.size());
    while (q.next()) {
        for (int i = 0; i < key.size(); ++i) key[i] = q.value(i);
        written(key);
    }
    return q.ok();
}

bool StagedTakeOver::tellShown(db::Database& db, const RowProgress& progress) {
    db::RowReader q(db, u"SELECT \"shown\" FROM " + rows() +
                            u" WHERE \"shown\" IS NOT NULL ORDER BY " + m_order.join(u", "));
    while (q.next()) progress(q.value(0).toString().mid(1));
    return q.ok();
}

void StagedTakeOver::dropStaging(db::Database& db, const db::Transaction& step) {
    // After a failed statement the caller's rollback takes the tables away with the rest.
    // A drop that fails costs the step its guard (the caller's commit then fails); the cache
    // sizes only tune speed.
    // In the scratch file they stay until it goes after the run: dropping a large table costs
    // a write of every page it held.
    if (!step.intact()) return;
    if (m_schema == u"temp")
        for (const QString& table : {repeated(), rows()})
            (void)db.exec(u"DROP TABLE IF EXISTS " + table);
    for (const auto& [schema, size] : std::as_const(m_cacheSizes))
        (void)db.exec(QStringLiteral("PRAGMA %1.cache_size = %2").arg(schema).arg(size));
    m_cacheSizes.clear();
}

StagedTakeOver::Outcome StagedTakeOver::run(db::Database& db, legacy::LegacyFile& source,
                                            const db::Transaction& step,
                                            const RowProgress& progress, const RowWritten& written,
                                            const RowLeftOut& leftOut, TakeOverTally& tally) {
    const bool labels = progress && !m_plan.label.isEmpty();
    const auto finish = [&](Outcome outcome) {
        dropStaging(db, step);
        return outcome;
    };
    const auto failed = [&] { return finish(step.intact() ? Outcome::RowByRow : Outcome::Failed); };
    if (!attachScratch(db)) m_schema = QStringLiteral("temp");
    // The staged rows, and the pages of the table and indexes being written, get caches of a
    // size that keeps them off the files for most of their work without holding a large table
    // whole (SQLite's small default cache took as long as converting the rows).
    for (const auto& [schema, size] :
         {std::pair{m_schema, kTempCache}, std::pair{QStringLiteral("main"), kMainCache}}) {
        if (const auto now = db.scalar(u"PRAGMA " + schema + u".cache_size"))
            m_cacheSizes.append({schema, now->toLongLong()});
        (void)db.exec(QStringLiteral("PRAGMA %1.cache_size = %2").arg(schema).arg(size));  // speed
    }
    // Into an empty table an old SQLite file's rows go straight; a merged ledger is told which.
    if (!written)
        if (const auto direct = writeInSql(db, source, step, progress, labels, kBatch, tally))
            return finish(*direct);
    const Outcome staged = stage(db, source, step, labels, leftOut, tally);
    if (staged != Outcome::Written) return finish(staged);
    // Each row read is named, those of a repeated key too.
    if (labels && !tellShown(db, progress)) return finish(Outcome::Failed);
    if (m_maybeRepeated && !fold(db)) return failed();
    const auto filled =
        db.scalar(u"SELECT EXISTS (SELECT 1 FROM " + quoteIdent(m_plan.table) + u")");
    if (!filled) return failed();
    if (filled->toBool() && !update(db)) return failed();
    if (!insert(db, filled->toBool())) return failed();
    if (written && !tellWritten(db, written)) return finish(Outcome::Failed);
    dropStaging(db, step);
    return step.intact() ? Outcome::Written : Outcome::Failed;
}

}  // namespace rivo::conversion
