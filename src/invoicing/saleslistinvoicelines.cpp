#include "invoicing/saleslistinvoicelines.h"

#include <QStringList>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "layouts/lists/saleslisttable.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

using db::SqlType;

const QString kSplitFunction = QStringLiteral("rivo_invoice_split");

// One part of a split in the form the function hands it to SQLite, so a repeated value costs
// no conversion: stored as binding the QVariant would store it.
class StoredPart {
public:
    explicit StoredPart(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return;
        switch (v.typeId()) {
            case QMetaType::LongLong:
                m_type = SqlType::Integer;
                m_integer = v.toLongLong();
                break;
            case QMetaType::Double:
                m_type = SqlType::Real;
                m_real = v.toDouble();
                break;
            default:
                m_type = SqlType::Text;
                m_text = v.toString().toUtf8();
        }
    }

    void result(db::SqlCall& out) const {
        switch (m_type) {
            case SqlType::Integer:
                return out.resultInteger(m_integer);
            case SqlType::Real:
                return out.resultReal(m_real);
            case SqlType::Text:
                return out.resultText(m_text);
            default:
                return out.resultNull();
        }
    }

private:
    SqlType m_type = SqlType::Null;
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
// Kept with the connection's function, so a list copied again finds its splits made.
class SplitCache {
public:
    // The form and setting of the statement about to run; the splits of another pair go.
    void use(layouts::InvoiceDecimalForm form, const QString& setting) {
        if (form == m_form && setting == m_setting && m_entries <= kMaxEntries) return;
        m_columns[0] = Column();
        m_columns[1] = Column();
        m_entries = 0;
        m_form = form;
        m_setting = setting;
    }

    // Argument `i` of the call, a quantity or a unit price.
    const StoredSplit& split(const db::SqlCall& call, int i, bool price) {
        Column& column = m_columns[price ? 1 : 0];
        const SqlType type = call.type(i);
        qint64 bits = 0;
        if (type == SqlType::Integer)
            bits = call.integer(i);
        else if (type == SqlType::Real)
            bits = std::bit_cast<qint64>(call.real(i));
        if (column.last && type == column.lastType && bits == column.lastBits &&
            type != SqlType::Text && type != SqlType::Blob)
            return *column.last;
        column.lastType = type;
        column.lastBits = bits;
        column.last = &find(column, call, i, type, bits, price);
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
        SqlType lastType = SqlType::Null;
        qint64 lastBits = 0;
    };

    const StoredSplit& find(Column& column, const db::SqlCall& call, int i, SqlType type,
                            qint64 bits, bool price) {
        if (type == SqlType::Null) {
            if (!column.none) column.none = splitOf(call.value(i), price);
            return *column.none;
        }
        if (type == SqlType::Integer || type == SqlType::Real) {
            auto& table = type == SqlType::Integer ? column.integers : column.reals;
            auto found = table.find(bits);
            if (found == table.end())
                found = table.emplace(bits, splitOf(call.value(i), price)).first;
            return found->second;
        }
        const QByteArrayView text = call.text(i);
        std::string key(text.data(), std::size_t(text.size()));
        auto found = column.texts.find(key);
        if (found == column.texts.end()) {
            found = column.texts.emplace(std::move(key), splitOf(call.value(i), price)).first;
            ++m_entries;
        }
        return found->second;
    }

    StoredSplit splitOf(const QVariant& stored, bool price) const {
        const std::optional<Money> value = Money::fromVariant(stored);
        const layouts::InvoiceLineDecimals split =
            price ? layouts::SplitInvoiceLine(std::nullopt, value, m_form, m_setting)
                  : layouts::SplitInvoiceLine(value, std::nullopt, m_form, m_setting);
        const layouts::SplitValue& part = price ? split.price : split.quantity;
        return {StoredPart(part.whole), StoredPart(part.decimals)};
    }

    layouts::InvoiceDecimalForm m_form = layouts::InvoiceDecimalForm::Short;
    QString m_setting;
    Column m_columns[2];
    std::size_t m_entries = 0;
};

// rivo_invoice_split(value, part): part 0 and 1 the whole part and the decimal text of a
// quantity, 2 and 3 those of a unit price, as SplitInvoiceLine splits them under the form and
// setting the cache was last told to use. Not deterministic: the result also depends on them.
void splitFunction(db::SqlCall& call) {
    auto* cache = call.state<SplitCache>();
    if (!cache) return call.resultError("rivo_invoice_split: no cache");
    const qint64 part = call.integer(1);
    const StoredSplit& v = cache->split(call, 0, part >= 2);
    (part % 2 == 0 ? v.whole : v.decimals).result(call);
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
    if (!workDb.defineNativeFunction(kSplitFunction, 2, splitFunction,
                                     std::make_shared<SplitCache>()))
        return -1;
    static_cast<SplitCache*>(workDb.nativeFunctionState(kSplitFunction))->use(form, setting);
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
