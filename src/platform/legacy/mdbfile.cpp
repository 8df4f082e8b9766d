#include "platform/legacy/mdbfile.h"

#include <mdbtools.h>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QtEndian>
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

// One part of what the child sends: its length in bytes, then the part.
bool sendFrame(QIODevice& out, const QByteArray& frame) {
    QByteArray length(4, '\0');
    qToBigEndian(qint32(frame.size()), length.data());
    return out.write(length) == 4 && out.write(frame) == frame.size();
}

// The first part: the read's status, the missing table and, when the table is there, its
// fields and their kinds.
bool sendHead(QIODevice& out, TableRead::Status status, const QString& missing,
              const QStringList& fields = {}, const QList<FieldKind>& kinds = {}) {
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    QList<qint32> codes;
    for (const FieldKind k : kinds) codes << qint32(k);
    stream << qint32(status) << missing << fields << codes;
    return stream.status() == QDataStream::Ok && sendFrame(out, frame);
}

// A batch of rows: their count, then each row; a count of 0 ends the table.
bool sendRows(QIODevice& out, const QList<QVariantList>& rows) {
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream << qint32(rows.size());
    for (const QVariantList& row : rows) stream << row;
    return stream.status() == QDataStream::Ok && sendFrame(out, frame);
}

// Runs in the child: the table read through libmdb and sent `batchRows` rows at a time.
bool sendTable(MdbHandle* mdb, const QString& table, int batchRows, QIODevice& out) {
    QByteArray name = table.toUtf8();
    MdbTableDef* def = mdb_read_table_by_name(mdb, name.data(), MDB_TABLE);
    if (!def) return sendHead(out, TableRead::Status::NoTable, table);
    if (!mdb_read_columns(def) || mdb_rewind_table(def) != 0) {
        mdb_free_tabledef(def);
        return sendHead(out, TableRead::Status::Failed, QString());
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
    bool sent = sendHead(out, TableRead::Status::Ok, QString(), fields, kinds);
    QList<QVariantList> rows;
    while (sent && mdb_fetch_row(def)) {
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
        if (rows.size() == batchRows) {
            sent = sendRows(out, rows);
            rows.clear();
        }
    }
    mdb_free_tabledef(def);
    if (sent && !rows.isEmpty()) sent = sendRows(out, rows);
    return sent && sendRows(out, {});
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

// Takes the child's parts as they come: the head, then each batch of rows, handed to `batch`.
class TableReceiver {
public:
    explicit TableReceiver(const RowBatch& batch) : m_batch(batch) {}

    // Takes every whole part in `pending`; false when a part does not decode or `batch`
    // stopped the read.
    bool take(QByteArray& pending) {
        qsizetype at = 0;
        bool ok = true;
        while (ok && !m_ended && pending.size() - at >= 4) {
            const qint32 length = qFromBigEndian<qint32>(pending.constData() + at);
            if (length < 0) {
                m_broken = true;
                return false;
            }
            if (pending.size() - at - 4 < length) break;
            ok = takePart(QByteArray::fromRawData(pending.constData() + at + 4, length));
            at += 4 + length;
        }
        pending.remove(0, at);
        return ok;
    }

    // The outcome once the child is done; Unreadable when a part was missing or broken.
    TableRead result(const ChildResult& child) {
        if (m_stopped) {
            m_read.status = TableRead::Status::Failed;
        } else if (m_broken || !m_ended || child.status != ChildStatus::Done ||
                   !child.output.isEmpty()) {
            m_read = {};
            m_read.status = TableRead::Status::Unreadable;
        }
        return m_read;
    }

private:
    bool takePart(const QByteArray& part) {
        QDataStream in(part);
        if (!m_headed) {
            qint32 status = 0;
            QStringList fields;
            QList<qint32> codes;
            in >> status >> m_read.missing >> fields >> codes;
            m_read.status = TableRead::Status(status);
            m_broken = in.status() != QDataStream::Ok || codes.size() != fields.size();
            for (const qint32 k : codes) m_kinds << FieldKind(k);
            m_read.table = LegacyTable(fields, m_kinds, {});
            m_headed = true;
            m_ended = !m_read.ok();
            return !m_broken;
        }
        qint32 count = 0;
        in >> count;
        if (count == 0) {
            m_ended = in.status() == QDataStream::Ok;
            m_broken = !m_ended;
            return m_ended;
        }
        const qsizetype width = m_read.table.fields().size();
        QList<QVariantList> rows;
        rows.reserve(qMax(count, 0));
        for (qint32 r = 0; r < count; ++r) {
            QVariantList row;
            in >> row;
            if (in.status() != QDataStream::Ok || row.size() != width) {
                m_broken = true;
                return false;
            }
            rows << std::move(row);
        }
        if (m_batch(LegacyTable(m_read.table.fields(), m_kinds, std::move(rows)))) return true;
        m_stopped = true;
        return false;
    }

    const RowBatch& m_batch;
    TableRead m_read;
    QList<FieldKind> m_kinds;
    bool m_headed = false;
    bool m_ended = false;
    bool m_broken = false;
    bool m_stopped = false;
};

// The readers' limits, with what libmdb prints sent to `logPath`.
ChildLimits limitsLoggingTo(const QString& logPath) {
    ChildLimits limits = ReadLimits();
    limits.logPath = logPath;
    return limits;
}

}  // namespace

std::unique_ptr<MdbFile> MdbFile::open(const QString& path, const ReadSetup& setup) {
    // Read when the file is opened: the older format stores texts in the Japanese code page.
    qputenv("MDB_JET3_CHARSET", "CP932");
    qputenv("MDB_ICONV", "UTF-8");
    // Each file's log starts empty. A log that cannot be emptied stays as it is, still bounded.
    if (!setup.logPath.isEmpty() && QFile::exists(setup.logPath))
        static_cast<void>(QFile(setup.logPath).resize(0));
    const ChildWaiting waiting =
        setup.watch ? ChildWaiting([&setup] { return setup.watch(QString(), 0); }) : ChildWaiting();
    const ChildResult listed = StreamFromChild(
        [&path](QIODevice& out) {
            MdbHandle* mdb = openMdb(path);
            if (!mdb) return false;
            QStringList names;
            if (mdb_read_catalog(mdb, MDB_TABLE)) {
                for (unsigned i = 0; i < mdb->num_catalog; ++i) {
                    const auto* entry =
                        static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
                    if (entry->object_type == MDB_TABLE)
                        names << QString::fromUtf8(entry->object_name);
                }
            }
            mdb_close(mdb);
            QDataStream stream(&out);
            stream << names;
            return stream.status() == QDataStream::Ok;
        },
        [](QByteArray&) { return true; }, limitsLoggingTo(setup.logPath), waiting);
    if (listed.status != ChildStatus::Done) return nullptr;
    QDataStream in(listed.output);
    QStringList names;
    in >> names;
    if (in.status() != QDataStream::Ok) return nullptr;
    return std::unique_ptr<MdbFile>(new MdbFile(path, names, setup.logPath));
}

TableRead MdbFile::readBatches(const QString& table, int rows, const RowBatch& batch) {
    TableReceiver receiver(batch);
    const ChildResult child = StreamFromChild(
        [this, &table, rows](QIODevice& out) {
            MdbHandle* mdb = openMdb(m_path);
            if (!mdb) return false;
            const bool sent = sendTable(mdb, table, rows, out);
            mdb_close(mdb);
            return sent;
        },
        [&receiver](QByteArray& pending) { return receiver.take(pending); },
        limitsLoggingTo(m_logPath), [this] { return stillWanted(); });
    return receiver.result(child);
}

}  // namespace rivo::legacy
