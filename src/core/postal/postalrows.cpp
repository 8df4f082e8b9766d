/*
 * Streams a gzip text into the postal table: reads are joined into lines, lines split into fields,
 * and the fields collected as parameters for multi-row INSERTs. A failure can come after earlier
 * batches were inserted, so the caller has to roll its transaction back on false.
 */
#include "core/postal/postalrows.h"

#include <zlib.h>

#include <QFile>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "platform/db/database.h"

namespace rivo::core {

namespace {

// Rows per INSERT: keeps the statement count low without nearing SQLite's parameter limit.
constexpr int kRowsPerStatement = 200;

// One group of four placeholders per row, so a full batch of 200 rows binds 800 parameters. With 0
// rows the SQL would end after VALUES, which flush avoids by returning early.
QString insertStatement(int rows) {
    QString sql = QStringLiteral(
        "INSERT INTO \"郵便番号\" (\"番号\", \"県漢字\", \"市町村漢字\", \"町名漢字\") VALUES ");
    for (int i = 0; i < rows; ++i)
        sql += i == 0 ? QStringLiteral("(?,?,?,?)") : QStringLiteral(",(?,?,?,?)");
    return sql;
}

}  // namespace

bool loadPostalRows(db::Database& dictionary, const QString& gzipFile) {
    const std::unique_ptr<gzFile_s, int (*)(gzFile)> in(
        gzopen(QFile::encodeName(gzipFile).constData(), "rb"), gzclose);
    if (!in) return false;

    const QString fullBatch = insertStatement(kRowsPerStatement);
    QVariantList params;
    int pending = 0;
    const auto flush = [&] {
        if (pending == 0) return true;
        const bool ok = dictionary.exec(
            pending == kRowsPerStatement ? fullBatch : insertStatement(pending), params);
        params.clear();
        pending = 0;
        return ok;
    };

    QByteArray line;
    char buffer[4096];
    while (gzgets(in.get(), buffer, sizeof buffer) != nullptr) {
        line += buffer;
        if (!line.endsWith('\n') && !gzeof(in.get())) continue;  // a line longer than the buffer
        // trimmed() also strips a trailing tab, so a line with an empty town arrives as three
        // fields; fields.value(3) then gives an empty text, which is stored as Null.
        const QString text = QString::fromUtf8(line).trimmed();
        line.clear();
        if (text.isEmpty()) continue;
        const QStringList fields = text.split(u'\t');
        if (fields.size() < 3 || fields.size() > 4 || fields[0].isEmpty()) return false;
        const QString town = fields.value(3);
        params << fields[0] << fields[1] << fields[2]
               << (town.isEmpty() ? QVariant() : QVariant(town));
        if (++pending == kRowsPerStatement && !flush()) return false;
    }
    // gzgets returns null on a read error as well as at the end of the file, so the stream's error
    // state decides before the last, partly filled batch is stored.
    int error = Z_OK;
    gzerror(in.get(), &error);
    if (error != Z_OK && error != Z_STREAM_END) return false;
    return flush();
}

}  // namespace rivo::core
