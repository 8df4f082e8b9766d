#include "platform/legacy/legacytable.h"

#include <algorithm>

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
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const QVariantList& a, const QVariantList& b) {
                         for (int c : columns) {
                             if (c < 0) continue;
                             const int r = compareValues(a[c], b[c], m_kinds[c]);
                             if (r != 0) return r < 0;
                         }
                         return false;
                     });
}

}  // namespace rivo::legacy
