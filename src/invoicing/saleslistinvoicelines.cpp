#include "invoicing/saleslistinvoicelines.h"

#include <sqlite3.h>

#include <QStringList>
#include <bit>
#include <optional>
#include <string>
#include <unordered_map>

#include "layouts/lists/saleslisttable.h"
#include "platform/db/database.h"
#include "platform/db/sqlfunction.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

constexpr char kSplitFunction[] = "rivo_invoice_split";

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
// turning a stored double into an exact amount costs more than the rest of a line's copy. A
// line asks for each value twice in a row (whole part, then decimals), so each column also
// keeps the split it gave last. The tables hold their entries in place, so that one stays valid.
class SplitCache {
public:
    explicit SplitCache(sqlite3* db) : m_db(db) {}
    sqlite3* connection() const { return m_db; }

    // The form and setting of the statement about to run; the splits of another pair go.
    void use(layouts::InvoiceDecimalForm form, const QString& setting) {
        if (form == m_form && setting == m_setting && m_entries <= kMaxEntries) return;
        m_columns[0] = Column();
        m_columns[1] = Column();
        m_entries = 0;
        m_form = form;
        m_setting = setting;
    }

    const StoredSplit& split(sqlite3_value* value, bool price) {
        Column& column = m_columns[price ? 1 : 0];
        const int type = sqlite3_value_type(value);
        qint64 bits = 0;
        if (type == SQLITE_INTEGER)
            bits = sqlite3_value_int64(value);
        else if (type == SQLITE_FLOAT)
            bits = std::bit_cast<qint64>(sqlite3_value_double(value));
        if (column.last && type == column.lastType && bits == column.lastBits &&
            type != SQLITE_TEXT && type != SQLITE_BLOB)
            return *column.last;
        column.lastType = type;
        column.lastBits = bits;
        column.last = &find(column, value, type, bits, price);
        return *column.last;
    }

private:
    static constexpr std::size_t kMaxEntries = 100000;
    struct Column {
        std::unordered_map<qint64, StoredSplit> integers;
        std::unordered_map<qint64, StoredSplit> reals;
        std::unordered_map<std::string, StoredSplit> texts;
        std::optional<StoredSplit> none;
        const StoredSplit* last = nullptr;
        int lastType = SQLITE_NULL;
        qint64 lastBits = 0;
    };

    const StoredSplit& find(Column& column, sqlite3_value* value, int type, qint64 bits,
                            bool price) {
        if (type == SQLITE_NULL) {
            if (!column.none) column.none = splitOf(value, price);
            return *column.none;
        }
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            auto& table = type == SQLITE_INTEGER ? column.integers : column.reals;
            auto found = table.find(bits);
            if (found == table.end()) {
                found = table.emplace(bits, splitOf(value, price)).first;
                ++m_entries;
            }
            return found->second;
        }
        const unsigned char* text = sqlite3_value_text(value);
        std::string key(reinterpret_cast<const char*>(text),
                        std::size_t(sqlite3_value_bytes(value)));
        auto found = column.texts.find(key);
        if (found == column.texts.end()) {
            found = column.texts.emplace(std::move(key), splitOf(value, price)).first;
            ++m_entries;
        }
        return found->second;
    }

    StoredSplit splitOf(sqlite3_value* v, bool price) const {
        const std::optional<Money> value = Money::fromVariant(db::sqlValueOf(v));
        const layouts::InvoiceLineDecimals split =
            price ? layouts::SplitInvoiceLine(std::nullopt, value, m_form, m_setting)
                  : layouts::SplitInvoiceLine(value, std::nullopt, m_form, m_setting);
        const layouts::SplitValue& part = price ? split.price : split.quantity;
        return {StoredPart(part.whole), StoredPart(part.decimals)};
    }

    sqlite3* m_db;
    layouts::InvoiceDecimalForm m_form = layouts::InvoiceDecimalForm::Short;
    QString m_setting;
    Column m_columns[2];
    std::size_t m_entries = 0;
};

// rivo_invoice_split(value, part): part 0 and 1 the whole part and the decimal text of a
// quantity, 2 and 3 those of a unit price, as SplitInvoiceLine splits them under the form and
// setting the cache was last told to use.
void splitFunction(sqlite3_context* out, int, sqlite3_value** args) {
    auto* cache = static_cast<SplitCache*>(sqlite3_user_data(out));
    const int part = sqlite3_value_int(args[1]);
    const StoredSplit& v = cache->split(args[0], part >= 2);
    (part % 2 == 0 ? v.whole : v.decimals).result(out);
}

// The connections the split is registered on, with their caches. Registering it again would
// expire every statement a connection keeps prepared; SQLite drops the cache when it closes. Not
// marked deterministic: the result also depends on what the cache was told to use.
std::unordered_map<sqlite3*, SplitCache*>& registered() {
    // Never destroyed: a connection may close after static destruction has begun.
    static auto* caches = new std::unordered_map<sqlite3*, SplitCache*>;
    return *caches;
}

SplitCache* ensureSplitFunction(db::Database& workDb) {
    sqlite3* db = workDb.nativeHandle();
    if (!db) return nullptr;
    auto found = registered().find(db);
    if (found != registered().end()) return found->second;
    auto* cache = new SplitCache(db);
    const int made = sqlite3_create_function_v2(db, kSplitFunction, 2, SQLITE_UTF8, cache,
                                                splitFunction, nullptr, nullptr, [](void* p) {
                                                    auto* gone = static_cast<SplitCache*>(p);
                                                    registered().erase(gone->connection());
                                                    delete gone;
                                                });
    // On failure SQLite has already called the destructor.
    if (made != SQLITE_OK) return nullptr;
    registered().emplace(db, cache);
    return cache;
}

// The date or slip number of line r: Null when empty or equal to the line before's, p (an
// empty one never matches, as Null or '' compare unequal to any value shown).
QString blanked(const QString& column) {
    return QStringLiteral(
               "CASE WHEN r.\"%1\" IS NULL OR r.\"%1\" = '' OR r.\"%1\" = p.\"%1\" THEN NULL "
               "ELSE r.\"%1\" END")
        .arg(column);
}

// True when the rows that print carry rowids without gaps, as a table emptied and filled in one
// go does: the line before each is then the rowid before, found without searching back. Each
// part is its own query, so without a condition SQLite answers them without reading the rows.
bool numberedWithoutGaps(db::Database& workDb, const QString& table, const QString& named) {
    const QString rows = QStringLiteral("FROM \"%1\"").arg(table) +
                         (named.isEmpty() ? QString() : QStringLiteral(" WHERE 1") + named);
    const auto whole =
        workDb.scalar(QStringLiteral("SELECT (SELECT max(rowid) %1) - (SELECT min(rowid) %1) + 1 = "
                                     "(SELECT count(*) %1)")
                          .arg(rows));
    return whole && whole->toBool();
}

}  // namespace

int FillInvoicePrintLines(db::Database& workDb, const QString& sourceTable, bool namedOnly,
                          layouts::InvoiceDecimalForm form, const QString& setting) {
    // The rows are copied in one statement: a row by row copy through the driver took five
    // times as long as the copy itself.
    SplitCache* splits = ensureSplitFunction(workDb);
    if (!splits) return -1;
    splits->use(form, setting);
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\""))) return -1;
    const QString split = QStringLiteral("rivo_invoice_split(r.\"%1\", %2)");
    // Only the rows that print count, for the line before too.
    const QString named = namedOnly ? QStringLiteral(" AND \"商品名\" IS NOT NULL") : QString();
    const QString before =
        numberedWithoutGaps(workDb, sourceTable, named)
            ? QStringLiteral("r.rowid - 1")
            : QStringLiteral("(SELECT max(rowid) FROM \"%1\" WHERE rowid < r.rowid%2)")
                  .arg(sourceTable, named);
    db::Statement copy(
        workDb,
        QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", \"伝票番号\", "
                       "\"商品名\", \"数量\", \"数量小数部\", \"単位\", \"単価\", "
                       "\"単価小数部\", \"金額\", \"残高\") "
                       "SELECT r.\"行番号\", %1, %2, r.\"商品名\", %3, %4, r.\"単位\", %5, %6, "
                       "r.\"金額\", r.\"残高\" FROM \"%7\" AS r LEFT JOIN \"%7\" AS p ON "
                       "p.rowid = %8 WHERE 1%9 ORDER BY r.rowid")
            .arg(blanked(QStringLiteral("日付")), blanked(QStringLiteral("伝票番号")),
                 split.arg(QStringLiteral("数量"), QStringLiteral("0")),
                 split.arg(QStringLiteral("数量"), QStringLiteral("1")),
                 split.arg(QStringLiteral("単価"), QStringLiteral("2")),
                 split.arg(QStringLiteral("単価"), QStringLiteral("3")), sourceTable,
                 before + (namedOnly ? QStringLiteral(" AND p.\"商品名\" IS NOT NULL") : QString()),
                 namedOnly ? QStringLiteral(" AND r.\"商品名\" IS NOT NULL") : QString()));
    if (!copy.exec({})) return -1;
    const int written = copy.rowsAffected();
    return step.commit() ? written : -1;
}

int FillListInvoiceLines(db::Database& workDb, layouts::InvoiceDecimalForm form,
                         const QString& setting) {
    return FillInvoicePrintLines(workDb, layouts::kSalesListTable, false, form, setting);
}

int CopyListToA4InvoiceLines(db::Database& workDb) {
    QStringList names;
    for (const QString& c : layouts::SalesListColumns())
        names << QLatin1Char('"') + c + QLatin1Char('"');
    const QString columns = names.join(QStringLiteral(", "));
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細\""))) return -1;
    db::Statement copy(workDb, QStringLiteral("INSERT INTO \"w請求明細\" (%1) SELECT %1 FROM "
                                              "\"%2\" ORDER BY rowid")
                                   .arg(columns, layouts::kSalesListTable));
    if (!copy.exec({})) return -1;
    const int written = copy.rowsAffected();
    return step.commit() ? written : -1;
}

}  // namespace rivo::invoicing
