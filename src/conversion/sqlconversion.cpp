#include "conversion/sqlconversion.h"

#include <sqlite3.h>

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

#include "conversion/targetvalue.h"
#include "conversion/valuerules.h"
#include "platform/db/database.h"
#include "platform/db/sqlfunction.h"
#include "platform/legacy/sqlitelegacyfile.h"
#include "platform/types/money.h"

namespace rivo::conversion {

namespace {

using legacy::FieldKind;

// The conversion whose statement runs: functions are called on the thread that runs it.
thread_local SqlConversion* t_running = nullptr;

SqlConversion* running(sqlite3_context* out) {
    if (!t_running) sqlite3_result_error(out, "no take-over conversion running", -1);
    return t_running;
}

// Gives a converted value to SQLite; false for a kind no field holds.
bool give(sqlite3_context* out, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        sqlite3_result_null(out);
        return true;
    }
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            sqlite3_result_int64(out, v.toLongLong());
            return true;
        case QMetaType::Double:
            sqlite3_result_double(out, v.toDouble());
            return true;
        case QMetaType::QString: {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_result_text(out, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return true;
        }
        default:
            return false;
    }
}

// Whether the text is the stored form "yyyy-mm-dd hh:mm:ss" of a real date and time, which a
// date field takes as it is (toTargetKind); the C++ rule decides any other text.
bool storedDateTime(const unsigned char* s, int size) {
    if (size != 19) return false;
    int n[6] = {};
    static constexpr int kStart[6] = {0, 5, 8, 11, 14, 17};
    static constexpr int kWidth[6] = {4, 2, 2, 2, 2, 2};
    for (int part = 0; part < 6; ++part) {
        for (int i = kStart[part]; i < kStart[part] + kWidth[part]; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            n[part] = n[part] * 10 + (s[i] - '0');
        }
    }
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    const int year = n[0];
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || n[1] < 1 || n[1] > 12 || n[2] < 1) return false;
    if (n[2] > kDays[n[1] - 1] + (n[1] == 2 && leap ? 1 : 0)) return false;
    return n[3] <= 23 && n[4] <= 59 && n[5] <= 59;
}

// takeover_value(value, spec): a value the SQL forms leave to the C++ rule.
void convertValue(sqlite3_context* out, int, sqlite3_value** argv) {
    SqlConversion* c = running(out);
    if (!c) return;
    const SqlConversion::Spec* spec = c->spec(sqlite3_value_int64(argv[1]));
    if (!spec) return sqlite3_result_error(out, "no such take-over conversion", -1);
    // A date and time as every old file's reader gives it: taken as it is, or its date.
    if (spec->target == db::FieldType::DateTime && sqlite3_value_type(argv[0]) == SQLITE_TEXT &&
        spec->source != FieldKind::YesNo && spec->source != FieldKind::Money) {
        const auto* text = sqlite3_value_text(argv[0]);
        if (storedDateTime(text, sqlite3_value_bytes(argv[0])))
            return sqlite3_result_text(out, reinterpret_cast<const char*>(text),
                                       spec->dateOnly ? 10 : 19, SQLITE_TRANSIENT);
    }
    sqlite3_result_null(out);
    // The reader gives a blob otherwise than a function receives it.
    if (sqlite3_value_type(argv[0]) == SQLITE_BLOB) return c->fallBack();
    const QVariant raw = legacy::sqliteOldValue(db::sqlValueOf(argv[0]), spec->source);
    auto v = toTargetKind(raw, spec->target, spec->dateOnly);
    if (!v) return c->fallBack();
    if (spec->key && !v->isValid() && isTextKind(spec->target)) v = QString(QLatin1String(""));
    if (dropControlCharacters(*v, spec->target) && spec->counted) c->cleaned();
    if (cutText(*v, spec->length) && spec->counted) c->cut();
    if (!give(out, *v)) c->fallBack();
}

// takeover_text_kept(text, rule, length): the text test of valuerules.h on SQLite's bytes.
void textKept(sqlite3_context* out, int, sqlite3_value** argv) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_int(out, utf8KeptAsItIs(text, sqlite3_value_bytes(argv[0]),
                                           sqlite3_value_int(argv[1]), sqlite3_value_int(argv[2])));
}

// takeover_fallback(): a form the SQL does not convert as the reader's values are converted.
void fallBackInSql(sqlite3_context* out, int, sqlite3_value**) {
    if (SqlConversion* c = running(out)) {
        c->fallBack();
        sqlite3_result_null(out);
    }
}

// takeover_row(value, …): a row read, and its key under a hash by which values SQLite holds
// equal are equal, numbers by value and texts by their bytes.
void noteRowInSql(sqlite3_context* out, int argc, sqlite3_value** argv) {
    SqlConversion* c = running(out);
    if (!c) return;
    if (!c->countRow()) return sqlite3_result_error(out, "take-over stopped", -1);
    sqlite3_result_null(out);
    if (argc == 0) return;
    size_t h = 0;
    for (int i = 0; i < argc; ++i) {
        sqlite3_value* v = argv[i];
        switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                h = qHashMulti(h, 0);
                break;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: {
                const double d = sqlite3_value_double(v);
                h = qHashMulti(h, 1, d == 0 ? 0.0 : d);
                break;
            }
            default: {
                const void* bytes = sqlite3_value_type(v) == SQLITE_TEXT
                                        ? static_cast<const void*>(sqlite3_value_text(v))
                                        : sqlite3_value_blob(v);
                h = qHashMulti(h, 2, qHashBits(bytes, size_t(sqlite3_value_bytes(v))));
            }
        }
    }
    c->note(h);
}

// UTF-8 texts in the order of their UTF-16 units, as the reader's sort compares them: it is the
// order of the bytes but where a character above U+FFFF meets one of U+E000–U+FFFF, which
// UTF-16 puts after the surrogates.
int compareText(void*, int sizeA, const void* a, int sizeB, const void* b) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    const int n = std::min(sizeA, sizeB);
    for (int i = 0; i < n; ++i) {
        if (x[i] == y[i]) continue;
        const auto high = [](unsigned char lead) { return lead == 0xEE || lead == 0xEF; };
        const auto beyond = [](unsigned char lead) { return lead >= 0xF0; };
        if ((high(x[i]) && beyond(y[i])) || (beyond(x[i]) && high(y[i])))
            return beyond(x[i]) ? -1 : 1;
        return x[i] < y[i] ? -1 : 1;
    }
    return sizeA - sizeB;
}

QString number(qint64 n) { return QString::number(n); }

}  // namespace

bool SqlConversion::install(db::Database& db) {
    sqlite3* c = db.nativeHandle();
    if (!c) return false;
    // Not deterministic: they note what they met, so SQLite must call them for every row.
    const int flags = SQLITE_UTF8;
    return sqlite3_create_function_v2(c, "takeover_value", 2, flags, nullptr, convertValue, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(c, "takeover_fallback", 0, flags, nullptr, fallBackInSql,
                                      nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(c, "takeover_text_kept", 3, flags | SQLITE_DETERMINISTIC,
                                      nullptr, textKept, nullptr, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(c, "takeover_row", -1, flags, nullptr, noteRowInSql, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_collation_v2(c, kTextOrder, SQLITE_UTF8, nullptr, compareText, nullptr) ==
               SQLITE_OK;
}

QString SqlConversion::oldValue(const QString& column, FieldKind kind) {
    const QString type = u"typeof(" + column + u')';
    switch (kind) {
        case FieldKind::YesNo:
            return u"(CASE " + type + u" WHEN 'integer' THEN (" + column +
                   u" <> 0) WHEN 'null' THEN NULL ELSE takeover_fallback() END)";
        case FieldKind::Money:
            return u"(CASE WHEN " + column + u" IS NULL THEN NULL ELSE takeover_fallback() END)";
        default:
            return column;
    }
}

QString SqlConversion::value(const QString& x, FieldKind source,
                             std::optional<db::FieldType> target, bool dateOnly, int length,
                             bool key, bool counted) {
    using db::FieldType;
    const qsizetype spec = m_specs.size();
    m_specs.append({source, target, dateOnly, length, key, counted});
    // Values of these kinds reach a row as SQLite holds them.
    const bool asStored = source != FieldKind::YesNo && source != FieldKind::Money;
    const QString fits = length > 0 ? u" AND length(%1) <= " + number(length) : QString();
    // A text is told by comparing: a text sorts after every number and before every blob.
    const QString isText = u"WHEN " + x + u" >= '' AND " + x + u" < x''";
    // A text taken as it is obeys the text rules (valuerules.h); any other goes to C++.
    const QString kept = u" AND " + sqlTextKeptAsItIs(x, target, length);
    QStringList cases;
    // The usual value first, so that it takes the fewest tests.
    if (asStored && isTextKind(target) && target) cases << isText + kept + u" THEN " + x;
    cases << u"WHEN " + x + u" IS NULL THEN " + (key && isTextKind(target) ? u"''" : u"NULL");

    QString whole;  // a whole number as the reader gives it
    if (asStored || (source == FieldKind::Money && target == FieldType::Currency))
        whole = x;
    else if (source == FieldKind::YesNo)
        whole = u"(" + x + u" <> 0)";
    const QString isWhole = u"WHEN typeof(" + x + u") = 'integer'";
    const auto range = [&](qint64 low, qint64 high) -> QString {
        return isWhole + u" AND " + whole + u" BETWEEN " + number(low) + u" AND " + number(high) +
               u" THEN " + whole;
    };
    if (!whole.isEmpty()) {
        switch (target.value_or(FieldType::LongBinary)) {
            case FieldType::Text:
            case FieldType::Memo:
                cases << isWhole + fits.arg(whole) + u" THEN CAST(" + whole + u" AS TEXT)";
                break;
            case FieldType::YesNo:
                cases << isWhole + u" THEN (" + whole + u" <> 0)";
                break;
            case FieldType::Byte:
                cases << range(0, 255);
                break;
            case FieldType::Short:
                cases << range(-32768, 32767);
                break;
            case FieldType::Long:
                cases << range(INT32_MIN, INT32_MAX);
                break;
            case FieldType::Currency: {
                const qint64 most = Money::kMaxRaw / Money::kScale;
                cases << range(-most, most);
                break;
            }
            case FieldType::Single:
            case FieldType::Double:
                cases << isWhole + u" THEN CAST(" + whole + u" AS REAL)";
                break;
            case FieldType::DateTime:
                break;
            case FieldType::LongBinary:
                cases << isWhole + u" THEN " + whole;
                break;
        }
    }
    if (asStored) {
        const QString isReal = u"WHEN typeof(" + x + u") = 'real'";
        switch (target.value_or(FieldType::LongBinary)) {
            case FieldType::Single:
            case FieldType::Double:
                cases << isReal + u" THEN " + x;
                break;
            case FieldType::YesNo:
                cases << isReal + u" THEN (" + x + u" <> 0)";
                break;
            case FieldType::LongBinary:
                cases << isReal + u" THEN " + x << isText + kept + u" THEN " + x;
                break;
            default:
                break;
        }
    }
    return u"(CASE " + cases.join(u' ') + u" ELSE takeover_value(" + x + u", " + number(spec) +
           u") END)";
}

QString SqlConversion::noteRow(const QStringList& keyValues) {
    return u"takeover_row(" + keyValues.join(u", ") + u')';
}

void SqlConversion::setRowsRead(qint64 every, std::function<bool(qint64)> told) {
    m_every = every;
    m_told = std::move(told);
}

bool SqlConversion::countRow() {
    ++m_rows;
    return !m_told || m_every <= 0 || m_rows % m_every != 0 || m_told(m_rows);
}

SqlConversion::Running::Running(SqlConversion& conversion) { t_running = &conversion; }

SqlConversion::Running::~Running() { t_running = nullptr; }

bool SqlConversion::keysMayRepeat() {
    const bool may = m_tooManyKeys || m_keys.anyShared();
    m_keys.clear();
    return may;
}

const SqlConversion::Spec* SqlConversion::spec(qint64 i) const {
    return i >= 0 && i < m_specs.size() ? &m_specs[i] : nullptr;
}

void SqlConversion::note(quint64 hash) {
    if (m_tooManyKeys) return;
    if (m_keys.full()) {
        m_tooManyKeys = true;
        m_keys.clear();
        return;
    }
    m_keys.add(hash);
}

}  // namespace rivo::conversion
