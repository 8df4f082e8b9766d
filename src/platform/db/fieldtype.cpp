/*
 * Turns a field-type code into SQLite column-type text and reads code and size back from that
 * text, so the table's own schema is the only record of them. The writer and the two readers must
 * change together: the leading word carries the code, the rest gives SQLite its affinity.
 */
#include "platform/db/fieldtype.h"

#include <QRegularExpression>

namespace rivo::db {

std::optional<QString> declaredType(int typeCode, int length) {
    // The enum's underlying type is int, so casting an unlisted code such as 9 is well defined; it
    // matches no case and reaches the final nullopt.
    switch (static_cast<FieldType>(typeCode)) {
        case FieldType::YesNo:
            return QStringLiteral("YESNO INTEGER");
        case FieldType::Byte:
            return QStringLiteral("BYTE INTEGER");
        case FieldType::Short:
            return QStringLiteral("SHORT INTEGER");
        case FieldType::Long:
            return QStringLiteral("LONG INTEGER");
        case FieldType::Currency:
            return QStringLiteral("CURRENCY NUMERIC");
        case FieldType::Single:
            return QStringLiteral("SINGLE REAL");
        case FieldType::Double:
            return QStringLiteral("DOUBLE REAL");
        case FieldType::DateTime:
            return QStringLiteral("DATETIME TEXT");
        case FieldType::Text:
            // Only text uses the length; 0 or 256 yields nullopt, which addField reports as an
            // unknown field type.
            if (length <= 0 || length > 255) return std::nullopt;
            return QStringLiteral("VARCHAR(%1)").arg(length);
        case FieldType::LongBinary:
            return QStringLiteral("LONGBINARY BLOB");
        case FieldType::Memo:
            return QStringLiteral("MEMO TEXT");
    }
    return std::nullopt;
}

std::optional<FieldType> fieldTypeOf(const QString& declared) {
    const QString d = declared.trimmed().toUpper();
    // Matched by prefix because the size follows without a blank: the first word of "VARCHAR(50)"
    // is the whole string.
    if (d.startsWith(QLatin1String("VARCHAR"))) return FieldType::Text;
    const QString word = d.section(u' ', 0, 0);
    static const struct {
        const char* word;
        FieldType type;
    } kWords[] = {
        {"YESNO", FieldType::YesNo},           {"BYTE", FieldType::Byte},
        {"SHORT", FieldType::Short},           {"LONG", FieldType::Long},
        {"CURRENCY", FieldType::Currency},     {"SINGLE", FieldType::Single},
        {"DOUBLE", FieldType::Double},         {"DATETIME", FieldType::DateTime},
        {"LONGBINARY", FieldType::LongBinary}, {"MEMO", FieldType::Memo},
    };
    // Whole words are compared, since a prefix test for LONG would also take "LONGBINARY BLOB".
    for (const auto& w : kWords)
        if (word == QLatin1String(w.word)) return w.type;
    return std::nullopt;
}

int fieldLengthOf(const QString& declared) {
    static const QRegularExpression size(QStringLiteral("\\((\\d+)\\)"));
    const QRegularExpressionMatch m = size.match(declared);
    // Digits too large for an int also give 0, as toInt() fails.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString quoteIdent(const QString& name) {
    QString q = name;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

}  // namespace rivo::db
