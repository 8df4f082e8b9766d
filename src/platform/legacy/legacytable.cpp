#include "platform/legacy/legacytable.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace rivo::legacy {

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

// Null first; numbers by value; money by its exact decimal value; everything else as text.
int compareValues(const QVariant& a, const QVariant& b, FieldKind kind) {
    const bool nullA = !a.isValid();
    const bool nullB = !b.isValid();
    if (nullA || nullB) return int(nullB) - int(nullA);
    // Compared as the doubles they are, not through their text: a sort of a million rows
    // spent most of its time formatting and parsing numbers.
    if (kind != FieldKind::Money && isNumber(a) && isNumber(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (kind == FieldKind::Money) {
        bool okA = false;
        bool okB = false;
        const double x = a.toString().toDouble(&okA);
        const double y = b.toString().toDouble(&okB);
        if (okA && okB) return x < y ? -1 : x > y ? 1 : 0;
    }
    // Two texts compare in place: copying each out of its variant was most of a long sort.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return QString::compare(*static_cast<const QString*>(a.constData()),
                                *static_cast<const QString*>(b.constData()));
    return QString::compare(a.toString(), b.toString());
}

// Each row's rank in field `c` when every value there is a text, or every one a number (money
// aside, which compares by its text): Null 0, then 1, 2, … in the order compareValues gives.
// Empty when the field holds both kinds. Ranks compare far faster than the values themselves,
// which took most of a long sort.
QList<int> ranksOf(const QList<QVariantList>& rows, int c, FieldKind kind) {
    bool texts = true;
    bool numbers = kind != FieldKind::Money;
    for (const QVariantList& row : rows) {
        const QVariant& v = row[c];
        if (!v.isValid()) continue;
        texts &= v.typeId() == QMetaType::QString;
        numbers &= isNumber(v) && !std::isnan(v.toDouble());
        if (!texts && !numbers) return {};
    }
    QList<int> ranks;
    ranks.reserve(rows.size());
    if (texts) {
        QHash<QString, int> rankOf;
        for (const QVariantList& row : rows)
            if (row[c].isValid())
                rankOf.insert(*static_cast<const QString*>(row[c].constData()), 0);
        QStringList distinct = rankOf.keys();
        std::sort(distinct.begin(), distinct.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        for (int i = 0; i < distinct.size(); ++i) rankOf[distinct[i]] = i + 1;
        for (const QVariantList& row : rows)
            ranks.append(row[c].isValid()
                             ? rankOf.value(*static_cast<const QString*>(row[c].constData()))
                             : 0);
        return ranks;
    }
    std::vector<double> distinct;
    distinct.reserve(rows.size());
    for (const QVariantList& row : rows)
        if (row[c].isValid()) distinct.push_back(row[c].toDouble());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (const QVariantList& row : rows)
        ranks.append(row[c].isValid() ? int(std::lower_bound(distinct.begin(), distinct.end(),
                                                             row[c].toDouble()) -
                                            distinct.begin()) +
                                            1
                                      : 0);
    return ranks;
}

// A number as 0x01 and eight bytes that order as the values do: negatives with every bit
// turned, the others with the sign bit set.
void appendNumber(QByteArray& out, double d) {
    if (d == 0) d = 0;  // -0 equals 0
    quint64 bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    bits = (bits >> 63) ? ~bits : bits | (quint64(1) << 63);
    out.append(char(1));
    for (int shift = 56; shift >= 0; shift -= 8) out.append(char((bits >> shift) & 0xff));
}

// A text as 0x02 and its UTF-16 units high byte first, each 0 byte written 0 0xFF and the end
// 0 1, so that a text sorts before any longer text it begins.
void appendText(QByteArray& out, const QString& text) {
    out.append(char(2));
    for (const QChar c : text) {
        for (const char b : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
            out.append(b);
            if (b == 0) out.append(char(0xff));
        }
    }
    out.append(char(0));
    out.append(char(1));
}

}  // namespace

LegacyTable::LegacyTable(QStringList fields, QList<FieldKind> kinds, QList<QVariantList> rows)
    : m_fields(std::move(fields)), m_kinds(std::move(kinds)), m_rows(std::move(rows)) {}

int LegacyTable::indexOf(const QString& field) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant LegacyTable::value(int row, const QString& field) const {
    const int i = indexOf(field);
    return i < 0 ? QVariant() : m_rows[row][i];
}

void LegacyTable::sortBy(const QStringList& fields) {
    QList<int> columns;
    for (const QString& f : fields) columns.append(indexOf(f));
    QList<QList<int>> ranks(columns.size());
    for (int k = 0; k < columns.size(); ++k)
        if (columns[k] >= 0) ranks[k] = ranksOf(m_rows, columns[k], m_kinds[columns[k]]);
    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const QList<QList<int>>& rankOf = ranks;
    const QList<QVariantList>& rows = m_rows;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k < columns.size(); ++k) {
            const int c = columns[k];
            if (c < 0) continue;
            const QList<int>& rank = rankOf[k];
            const int r = rank.isEmpty() ? compareValues(rows[a][c], rows[b][c], m_kinds[c])
                                         : rank[a] - rank[b];
            if (r != 0) return r < 0;
        }
        return false;
    });
    QList<QVariantList> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order) sorted.append(std::move(m_rows[i]));
    m_rows = std::move(sorted);
}

QByteArray LegacyTable::sortKey(int row, const QList<int>& columns) const {
    QByteArray key;
    for (const int c : columns) {
        if (c < 0) continue;
        const QVariant& v = m_rows[row][c];
        if (!v.isValid()) {
            key.append(char(0));
            continue;
        }
        if (isNumber(v)) {
            appendNumber(key, v.toDouble());
            continue;
        }
        appendText(key, v.typeId() == QMetaType::QString
                            ? *static_cast<const QString*>(v.constData())
                            : v.toString());
    }
    return key;
}

}  // namespace rivo::legacy
