#include "platform/legacy/mdbfile.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <optional>
#include <vector>

#include "platform/legacy/childread.h"
#include "platform/types/decimaltext.h"

namespace rivo::legacy {

namespace {

FieldKind kindOf(int colType) {
    switch (colType) {
        case MDB_TEXT:
        case MDB_MEMO:
            return FieldKind::Text;
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
            return FieldKind::Integer;
        case MDB_FLOAT:
        case MDB_DOUBLE:
            return FieldKind::Real;
        case MDB_MONEY:
        case MDB_NUMERIC:
            return FieldKind::Money;
        case MDB_DATETIME:
            return FieldKind::DateTime;
        case MDB_BOOL:
            return FieldKind::YesNo;
        default:
            return FieldKind::Other;
    }
}

// libmdb hands an empty text and a Null alike (length 0); the row's null mask tells them
// apart. Cracking the current row again reads it from the page libmdb still holds.
std::vector<bool> nullMask(MdbTableDef* table) {
    std::vector<bool> nulls(table->num_cols, true);
    int start = 0;
    size_t len = 0;
    if (table->cur_row == 0 ||
        mdb_find_row(table->entry->mdb, int(table->cur_row) - 1, &start, &len) != 0)
        return nulls;
    std::vector<MdbField> fields(table->num_cols + 1);
    if (mdb_crack_row(table, start, len, fields.data()) < 0) return nulls;
    for (unsigned i = 0; i < table->num_cols; ++i) nulls[i] = fields[i].is_null;
    return nulls;
}

QVariant valueOf(FieldKind kind, const char* text, int len, bool textIsNull) {
    if (kind == FieldKind::YesNo) return qlonglong(QByteArray(text, len).trimmed() == "1");
    if (len == 0)
        return kind == FieldKind::Text && !textIsNull ? QVariant(QString(QLatin1String("")))
                                                      : QVariant();
    const QByteArray raw(text, len);
    switch (kind) {
        case FieldKind::Text:
            return QString::fromUtf8(raw);
        case FieldKind::Integer:
            return raw.toLongLong();
        case FieldKind::Real:
            return raw.toDouble();
        case FieldKind::Money: {
            // Kept as its decimal digits: a double would not hold every amount exactly.
            const auto decimal = DecimalText::parse(QString::fromLatin1(raw));
            return decimal ? QVariant(decimal->toString()) : QVariant();
        }
        default:
            return QString::fromUtf8(raw);
    }
}

// Runs in the child: the whole table read through libmdb.
TableRead readTable(MdbHandle* mdb, const QString& table) {
    TableRead result;
    QByteArray name = table.toUtf8();
    MdbTableDef* def = mdb_read_table_by_name(mdb, name.data(), MDB_TABLE);
    if (!def) {
        result.status = TableRead::Status::NoTable;
        result.missing = table;
        return result;
    }
    if (!mdb_read_columns(def) || mdb_rewind_table(def) != 0) {
        mdb_free_tabledef(def);
        return result;
    }
    const int count = int(def->num_cols);
    QStringList fields;
    QList<FieldKind> kinds;
    std::vector<QByteArray> buffers(count);
    std::vector<int> lengths(count, 0);
    for (int i = 0; i < count; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, i));
        fields.append(QString::fromUtf8(col->name));
        kinds.append(kindOf(col->col_type));
        buffers[i] = QByteArray(MDB_BIND_SIZE + 1, '\0');
        mdb_bind_column(def, i + 1, buffers[i].data(), &lengths[i]);
    }
    QList<QVariantList> rows;
    while (mdb_fetch_row(def)) {
        std::vector<bool> nulls;
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) {
            bool textIsNull = true;
            if (lengths[i] == 0 && kinds[i] == FieldKind::Text) {
                if (nulls.empty()) nulls = nullMask(def);
                textIsNull = nulls[i];
            }
            row.append(valueOf(kinds[i], buffers[i].constData(), lengths[i], textIsNull));
        }
        rows.append(row);
    }
    mdb_free_tabledef(def);
    result.status = TableRead::Status::Ok;
    result.table = LegacyTable(fields, kinds, rows);
    return result;
}

// Opens the file in the child; the caller closes it.
MdbHandle* openMdb(const QString& path) {
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb) return nullptr;
    // The default format has two-digit years.
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(mdb);
    return mdb;
}

// What the child sends: the read's status and, when it is Ok, the fields, their kinds and
// the rows.
void writeRead(QDataStream& out, const TableRead& read) {
    out << qint32(read.status) << read.missing;
    if (!read.ok()) return;
    QList<qint32> kinds;
    for (const FieldKind k : read.table.kinds()) kinds << qint32(k);
    out << read.table.fields() << kinds << qint32(read.table.rowCount());
    for (int r = 0; r < read.table.rowCount(); ++r) {
        QVariantList row;
        row.reserve(read.table.fields().size());
        for (int c = 0; c < read.table.fields().size(); ++c) row << read.table.value(r, c);
        out << row;
    }
}

std::optional<TableRead> readRead(QDataStream& in) {
    TableRead read;
    qint32 status = 0;
    in >> status >> read.missing;
    read.status = TableRead::Status(status);
    if (in.status() != QDataStream::Ok) return std::nullopt;
    if (!read.ok()) return read;
    QStringList fields;
    QList<qint32> kindCodes;
    qint32 count = 0;
    in >> fields >> kindCodes >> count;
    if (in.status() != QDataStream::Ok || kindCodes.size() != fields.size() || count < 0)
        return std::nullopt;
    QList<FieldKind> kinds;
    for (const qint32 k : kindCodes) kinds << FieldKind(k);
    QList<QVariantList> rows;
    rows.reserve(count);
    for (qint32 r = 0; r < count; ++r) {
        QVariantList row;
        in >> row;
        if (in.status() != QDataStream::Ok || row.size() != fields.size()) return std::nullopt;
        rows << std::move(row);
    }
    read.table = LegacyTable(fields, kinds, rows);
    return read;
}

}  // namespace

std::unique_ptr<MdbFile> MdbFile::open(const QString& path) {
    // Read when the file is opened: the older format stores texts in the Japanese code page.
    qputenv("MDB_JET3_CHARSET", "CP932");
    qputenv("MDB_ICONV", "UTF-8");
    const ChildResult listed = RunInChild([&path](QIODevice& out) {
        MdbHandle* mdb = openMdb(path);
        if (!mdb) return false;
        QStringList names;
        if (mdb_read_catalog(mdb, MDB_TABLE)) {
            for (unsigned i = 0; i < mdb->num_catalog; ++i) {
                const auto* entry =
                    static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
                if (entry->object_type == MDB_TABLE) names << QString::fromUtf8(entry->object_name);
            }
        }
        mdb_close(mdb);
        QDataStream stream(&out);
        stream << names;
        return stream.status() == QDataStream::Ok;
    });
    if (listed.status != ChildStatus::Done) return nullptr;
    QDataStream in(listed.output);
    QStringList names;
    in >> names;
    if (in.status() != QDataStream::Ok) return nullptr;
    return std::unique_ptr<MdbFile>(new MdbFile(path, names));
}

TableRead MdbFile::readAll(const QString& table) {
    const ChildResult child = RunInChild([this, &table](QIODevice& out) {
        MdbHandle* mdb = openMdb(m_path);
        if (!mdb) return false;
        const TableRead read = readTable(mdb, table);
        mdb_close(mdb);
        QDataStream stream(&out);
        writeRead(stream, read);
        return stream.status() == QDataStream::Ok;
    });
    if (child.status == ChildStatus::Done) {
        QDataStream in(child.output);
        if (auto read = readRead(in)) return *std::move(read);
    }
    TableRead unreadable;
    unreadable.status = TableRead::Status::Unreadable;
    return unreadable;
}

}  // namespace rivo::legacy
