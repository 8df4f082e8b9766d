#include "platform/db/valuefunctions.h"

#include <QHash>

#include "platform/db/database.h"
#include "platform/text/datetext.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

namespace rivo::db {

namespace {

QVariant moneyRaw(const QVariantList& args) {
    const std::optional<Money> m = Money::fromVariant(args[0]);
    return m ? QVariant(qint64(m->raw())) : QVariant();
}

QVariant money(const QVariantList& args) {
    if (!args[0].isValid()) return QVariant();
    return Money::fromRaw(args[0].toLongLong()).toVariant();
}

// A list shows the same few hundred moments read after read, and an era date costs a
// calendar look-up; the texts are kept per format, up to a bound.
class DateText {
public:
    QVariant operator()(const QVariantList& args) {
        const QString format = args[1].toString();
        if (format != m_format || m_texts.size() > kMaxTexts) {
            m_texts.clear();
            m_format = format;
        }
        const QString stored = args[0].toString();
        auto found = m_texts.constFind(stored);
        if (found == m_texts.cend()) {
            const std::optional<QDateTime> at = fromDbDateTime(args[0]);
            found = m_texts.insert(stored, at ? text::formatDate(at->date(), format) : QString());
        }
        return *found;
    }

private:
    static constexpr qsizetype kMaxTexts = 20000;
    QString m_format;
    QHash<QString, QString> m_texts;
};

}  // namespace

bool DefineValueFunctions(Database& db) {
    return db.defineFunction(QStringLiteral("rivo_money_raw"), 1, moneyRaw) &&
           db.defineFunction(QStringLiteral("rivo_money"), 1, money) &&
           db.defineFunction(QStringLiteral("rivo_date_text"), 2, DateText());
}

}  // namespace rivo::db
