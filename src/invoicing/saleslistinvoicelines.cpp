#include "invoicing/saleslistinvoicelines.h"

#include <sqlite3.h>

#include <QHash>
#include <QStringList>
#include <bit>
#include <cstring>
#include <optional>

#include "ledgerlist/saleslisttable.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

constexpr char kSplitFunction[] = "rivo_invoice_split";

// A column value as Qt's SQLite driver reads it, so the split sees what a row read would give.
QVariant valueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(v));
        default:
            return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                              sqlite3_value_bytes(v)));
    }
}

// One part of a split in the form the function hands it to SQLite, so a repeated value costs
// no conversion: stored as binding the QVariant would store it.
class StoredPart {
public:
    explicit StoredPart(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return;
        switch (v.typeId()) {
            case QMetaType::LongLong:
                m_type = SQLITE_INTEGER;
                m_integer = v.toLongLong();
                break;
            case QMetaType::Double:
                m_type = SQLITE_FLOAT;
                m_real = v.toDouble();
                break;
            default:
                m_type = SQLITE_TEXT;
                m_text = v.toString().toUtf8();
        }
    }

    void result(sqlite3_context* out) const {
        switch (m_type) {
            case SQLITE_INTEGER:
                return sqlite3_result_int64(out, m_integer);
            case SQLITE_FLOAT:
                return sqlite3_result_double(out, m_real);
            case SQLITE_TEXT:
                return sqlite3_result_text(out, m_text.constData(), int(m_text.size()),
                                           SQLITE_TRANSIENT);
            default:
                return sqlite3_result_null(out);
        }
    }

private:
    int m_type = SQLITE_NULL;
    qint64 m_integer = 0;
    double m_real = 0;
    QByteArray m_text;
};

struct StoredSplit {
    StoredPart whole;
    StoredPart decimals;
};

// The splits of the values seen so far: a year's list repeats few quantities and prices, and
// turning a stored double into an exact amount costs more than the rest of a line's copy. Each
// value is asked for twice in a row (whole part, then decimals), so the last split of quantities
// and of prices is kept apart from the table.
class SplitCache {
public:
    const StoredSplit& split(sqlite3_value** args) {
        const bool price = sqlite3_value_int(args[1]) != 0;
        const int form = sqlite3_value_int(args[2]);
        if (form != m_form || !isSetting(args[3]) || m_splits.size() > kMaxEntries) {
            m_splits.clear();
            m_last[0].reset();
            m_last[1].reset();
            m_form = form;
            m_setting = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(args[3])),
                                   sqlite3_value_bytes(args[3]));
        }
        Key key{price, sqlite3_value_type(args[0]), 0, {}};
        if (key.type == SQLITE_INTEGER)
            key.bits = sqlite3_value_int64(args[0]);
        else if (key.type == SQLITE_FLOAT)
            key.bits = std::bit_cast<qint64>(sqlite3_value_double(args[0]));
        else if (key.type != SQLITE_NULL)
            key.text = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                                  sqlite3_value_bytes(args[0]));
        std::optional<Last>& last = m_last[price ? 1 : 0];
        if (last && last->key == key) return last->split;
        auto found = m_splits.constFind(key);
        if (found == m_splits.cend()) found = m_splits.insert(key, splitOf(args[0], price));
        last = Last{key, *found};
        return last->split;
    }

private:
    static constexpr qsizetype kMaxEntries = 100000;
    struct Key {
        bool price;
        int type;
        qint64 bits;
        QByteArray text;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed) {
        return qHashMulti(seed, k.price, k.type, k.bits, k.text);
    }
    struct Last {
        Key key;
        StoredSplit split;
    };

    bool isSetting(sqlite3_value* v) const {
        const unsigned char* text = sqlite3_value_text(v);
        const int size = sqlite3_value_bytes(v);
        if (size != m_setting.size()) return false;
        return size == 0 || std::memcmp(text, m_setting.constData(), size_t(size)) == 0;
    }

    StoredSplit splitOf(sqlite3_value* v, bool price) const {
        const std::optional<Money> value = Money::fromVariant(valueOf(v));
        const auto f = layouts::InvoiceDecimalForm(m_form);
        const QString text = QString::fromUtf8(m_setting);
        const layouts::InvoiceLineDecimals split =
            price ? layouts::SplitInvoiceLine(std::nullopt, value, f, text)
                  : layouts::SplitInvoiceLine(value, std::nullopt, f, text);
        const layouts::SplitValue& part = price ? split.price : split.quantity;
        return {StoredPart(part.whole), StoredPart(part.decimals)};
    }

    int m_form = -1;
    QByteArray m_setting;
    QHash<Key, StoredSplit> m_splits;
    std::optional<Last> m_last[2];
};

// rivo_invoice_split(value, isPrice, form, decimalUseSetting, part): the whole part (part 0)
// or the decimal text (part 1) of a quantity or unit price, as SplitInvoiceLine splits it.
void splitFunction(sqlite3_context* out, int, sqlite3_value** args) {
    auto* cache = static_cast<SplitCache*>(sqlite3_user_data(out));
    const StoredSplit& v = cache->split(args);
    (sqlite3_value_int(args[4]) == 0 ? v.whole : v.decimals).result(out);
}

// Registers the split on the connection once; registering it again would expire every
// statement the connection keeps prepared.
bool ensureSplitFunction(db::Database& workDb) {
    sqlite3* db = workDb.nativeHandle();
    if (!db) return false;
    sqlite3_stmt* probe = nullptr;
    const int found =
        sqlite3_prepare_v2(db, "SELECT rivo_invoice_split(NULL, 0, 0, '', 0)", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (found == SQLITE_OK) return true;
    return sqlite3_create_function_v2(
               db, kSplitFunction, 5, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new SplitCache,
               splitFunction, nullptr, nullptr,
               [](void* cache) { delete static_cast<SplitCache*>(cache); }) == SQLITE_OK;
}

// The date or slip number of line r: Null when empty or equal to the line before's, p (an
// empty one never matches, as Null or '' compare unequal to any value shown).
QString blanked(const QString& column) {
    return QStringLiteral(
               "CASE WHEN r.\"%1\" IS NULL OR r.\"%1\" = '' OR r.\"%1\" = p.\"%1\" THEN NULL "
               "ELSE r.\"%1\" END")
        .arg(column);
}

}  // namespace

int FillInvoicePrintLines(db::Database& workDb, const QString& sourceTable, bool namedOnly,
                          layouts::InvoiceDecimalForm form, const QString& setting) {
    // The rows are copied in one statement: a row by row copy through the driver took five
    // times as long as the copy itself.
    if (!ensureSplitFunction(workDb)) return -1;
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\""))) return -1;
    const QString split = QStringLiteral("rivo_invoice_split(r.\"%1\", %2, ?, ?, %3)");
    // Only the rows that print count, for the line before too.
    const QString named = namedOnly ? QStringLiteral(" AND \"商品名\" IS NOT NULL") : QString();
    db::Statement copy(
        workDb,
        QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", \"伝票番号\", "
                       "\"商品名\", \"数量\", \"数量小数部\", \"単位\", \"単価\", "
                       "\"単価小数部\", \"金額\", \"残高\") "
                       "SELECT r.\"行番号\", %1, %2, r.\"商品名\", %3, %4, r.\"単位\", %5, %6, "
                       "r.\"金額\", r.\"残高\" FROM \"%7\" AS r LEFT JOIN \"%7\" AS p ON "
                       "p.rowid = (SELECT max(rowid) FROM \"%7\" WHERE rowid < r.rowid%8) "
                       "WHERE 1%9 ORDER BY r.rowid")
            .arg(blanked(QStringLiteral("日付")), blanked(QStringLiteral("伝票番号")),
                 split.arg(QStringLiteral("数量"), QStringLiteral("0"), QStringLiteral("0")),
                 split.arg(QStringLiteral("数量"), QStringLiteral("0"), QStringLiteral("1")),
                 split.arg(QStringLiteral("単価"), QStringLiteral("1"), QStringLiteral("0")),
                 split.arg(QStringLiteral("単価"), QStringLiteral("1"), QStringLiteral("1")),
                 sourceTable, named,
                 namedOnly ? QStringLiteral(" AND r.\"商品名\" IS NOT NULL") : QString()));
    const int f = int(form);
    if (!copy.exec({f, setting, f, setting, f, setting, f, setting})) return -1;
    const int written = copy.rowsAffected();
    return step.commit() ? written : -1;
}

int FillListInvoiceLines(db::Database& workDb, layouts::InvoiceDecimalForm form,
                         const QString& setting) {
    return FillInvoicePrintLines(workDb, ledgerlist::kSalesListTable, false, form, setting);
}

int CopyListToA4InvoiceLines(db::Database& workDb) {
    QStringList names;
    for (const QString& c : ledgerlist::SalesListColumns())
        names << QLatin1Char('"') + c + QLatin1Char('"');
    const QString columns = names.join(QStringLiteral(", "));
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細\""))) return -1;
    db::Statement copy(workDb, QStringLiteral("INSERT INTO \"w請求明細\" (%1) SELECT %1 FROM "
                                              "\"%2\" ORDER BY rowid")
                                   .arg(columns, ledgerlist::kSalesListTable));
    if (!copy.exec({})) return -1;
    const int written = copy.rowsAffected();
    return step.commit() ? written : -1;
}

}  // namespace rivo::invoicing
