#include "conversion/sqlconversion.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

#include "conversion/targetvalue.h"
#include "conversion/valuerules.h"
#include "platform/db/database.h"
#include "platform/legacy/sqlitelegacyfile.h"
#include "platform/types/money.h"

namespace rivo::conversion {

namespace {

using legacy::FieldKind;

const QString kValueFunction = QStringLiteral("takeover_value");
const QString kFallbackFunction = QStringLiteral("takeover_fallback");
const QString kRowFunction = QStringLiteral("takeover_row");
const QString kTextKeptFunction = QStringLiteral("takeover_text_kept");

// The conversion whose statement runs, set by SqlConversion::Running.
SqlConversion* running(db::SqlCall& call) {
    auto* c = call.state<SqlConversion>();
    if (!c) call.resultError("no take-over conversion running");
    return c;
}

// Gives a converted value to SQLite; false for a kind no field holds.
bool give(db::SqlCall& out, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        out.resultNull();
        return true;
    }
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            out.resultInteger(v.toLongLong());
            return true;
        case QMetaType::Double:
            out.resultReal(v.toDouble());
            return true;
        case QMetaType::QString:
            out.resultText(v.toString().toUtf8());
            return true;
        default:
            return false;
    }
}

// Whether the text is the stored form "yyyy-mm-dd hh:mm:ss" of a real date and time, which a
// date field takes as it is (toTargetKind); the C++ rule decides any other text.
bool storedDateTime(QByteArrayView text) {
    if (text.size() != 19) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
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
void convertValue(db::SqlCall& call) {
    SqlConversion* c = running(call);
    if (!c) return;
    const SqlConversion::Spec* spec = c->spec(call.integer(1));
    if (!spec) return call.resultError("no such take-over conversion");
    // A date and time as every old file's reader gives it: taken as it is, or its date.
    if (spec->target == db::FieldType::DateTime && call.type(0) == db::SqlType::Text &&
        spec->source != FieldKind::YesNo && spec->source != FieldKind::Money) {
        const QByteArrayView text = call.text(0);
        if (storedDateTime(text)) return call.resultText(text.first(spec->dateOnly ? 10 : 19));
    }
    call.resultNull();
    // The reader gives a blob otherwise than a function receives it.
    if (call.type(0) == db::SqlType::Blob) return c->fallBack();
    const QVariant raw = legacy::sqliteOldValue(call.value(0), spec->source);
    auto v = toTargetKind(raw, spec->target, spec->dateOnly);
    if (!v) return c->fallBack();
    if (spec->key && !v->isValid() && isTextKind(spec->target)) v = QString(QLatin1String(""));
    if (dropControlCharacters(*v, spec->target) && spec->counted) c->cleaned();
    if (cutText(*v, spec->length) && spec->counted) c->cut();
    if (!give(call, *v)) c->fallBack();
}

// takeover_text_kept(text, rule, length): the text test of valuerules.h on SQLite's bytes.
void textKept(db::SqlCall& call) {
    const QByteArrayView text = call.text(0);
    call.resultInteger(
        utf8KeptAsItIs(text.data(), int(text.size()), int(call.integer(1)), int(call.integer(2))));
}

// takeover_fallback(): a form the SQL does not convert as the reader's values are converted.
void fallBackInSql(db::SqlCall& call) {
    if (SqlConversion* c = running(call)) {
        c->fallBack();
        call.resultNull();
    }
}

// takeover_row(value, …): a row read, and its key under a hash by which values SQLite holds
// equal are equal, numbers by value and texts by their bytes.
void noteRowInSql(db::SqlCall& call) {
    SqlConversion* c = running(call);
    if (!c) return;
    if (!c->countRow()) return call.resultError("take-over stopped");
    call.resultNull();
    if (call.argCount() == 0) return;
    size_t h = 0;
    for (int i = 0; i < call.argCount(); ++i) {
        switch (call.type(i)) {
            case db::SqlType::Null:
                h = qHashMulti(h, 0);
                break;
            case db::SqlType::Integer:
            case db::SqlType::Real: {
                const double d = call.real(i);
                h = qHashMulti(h, 1, d == 0 ? 0.0 : d);
                break;
            }
            default: {
                const QByteArrayView bytes =
                    call.type(i) == db::SqlType::Text ? call.text(i) : call.blob(i);
                h = qHashMulti(h, 2, qHashBits(bytes.data(), size_t(bytes.size())));
            }
        }
    }
    c->note(h);
}

// UTF-8 texts in the order of their UTF-16 units, as the reader's sort compares them: it is the
// order of the bytes but where a character above U+FFFF meets one of U+E000–U+FFFF, which
// UTF-16 puts after the surrogates.
int compareText(QByteArrayView a, QByteArrayView b) {
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const int sizeA = int(a.size());
    const int sizeB = int(b.size());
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
    // Not deterministic: they note what they met, so SQLite must call them for every row.
    return db.defineNativeFunction(kValueFunction, 2, convertValue) &&
           db.defineNativeFunction(kFallbackFunction, 0, fallBackInSql) &&
           db.defineNativeFunction(kTextKeptFunction, 3, textKept) &&
           db.defineNativeFunction(kRowFunction, -1, noteRowInSql) &&
           db.defineCollation(QString::fromLatin1(kTextOrder), compareText);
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

SqlConversion::Running::Running(db::Database& db, SqlConversion& conversion)
    : m_value(db, kValueFunction, &conversion),
      m_fallback(db, kFallbackFunction, &conversion),
      m_row(db, kRowFunction, &conversion) {}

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
