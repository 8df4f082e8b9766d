#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace rivo::legacy {

// What a field of an old file holds, so that a reader of the values knows a money amount
// (exact decimal text) from a plain text.
enum class FieldKind { Text, Integer, Real, Money, DateTime, YesNo, Other };

// All rows of one table of an old file, read into memory. Values: texts as QString, whole
// numbers as qlonglong, reals as double, money and decimals as their exact decimal text,
// dates as "yyyy-mm-dd hh:mm:ss", yes/no as 1/0; Null as an invalid QVariant.
class LegacyTable {
public:
    LegacyTable() = default;
    LegacyTable(QStringList fields, QList<FieldKind> kinds, QList<QVariantList> rows);

    const QStringList& fields() const { return m_fields; }
    const QList<FieldKind>& kinds() const { return m_kinds; }
    int rowCount() const { return int(m_rows.size()); }
    // Position of a field, letter case ignored; -1 when the table lacks it.
    int indexOf(const QString& field) const;
    [[nodiscard]] bool hasField(const QString& field) const { return indexOf(field) >= 0; }
    // Null (invalid) for a field the table lacks.
    QVariant value(int row, const QString& field) const;
    QVariant value(int row, int index) const { return m_rows[row][index]; }
    const QVariantList& row(int row) const { return m_rows[row]; }

    // Sorts the rows ascending by the fields (each present), Null before any value; rows
    // that compare equal keep the order of the file.
    void sortBy(const QStringList& fields);
    // A byte string whose bytewise order is the order sortBy() gives a row among others by the
    // fields at these places (-1: no such field), so that rows read a batch at a time can be
    // sorted outside this table. Rows that compare equal get equal keys. Money held as its
    // decimal text sorts as text, as sortBy() sorts a field of texts; a field that holds both
    // numbers and texts sorts its numbers first.
    QByteArray sortKey(int row, const QList<int>& columns) const;

private:
    QStringList m_fields;
    QList<FieldKind> m_kinds;
    QList<QVariantList> m_rows;
};

}  // namespace rivo::legacy
