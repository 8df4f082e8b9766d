#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace rivo::db {
class Database;
}

namespace rivo::legacy {
class LegacyFile;
class LegacyTable;
}  // namespace rivo::legacy

namespace rivo::conversion {

struct TargetFields;

// Slip numbers that an old file gives to more than one slip header. Taken over as they stand,
// the headers of one number would become one slip holding the lines of both, billed to the
// later one's customer. The first header of a number in the step's order keeps it; each later
// one that differs from it comes over, with its own ledger lines, under a number no slip uses:
// the next after every slip number of both files and the slip counter, which is then raised to
// the last number given, so that no new slip replaces it. A run over a data file that already
// took such a header over finds it again under the number it was given.
class SlipRenumbering {
public:
    // Reads the old headers and, only where a number repeats, the old ledger's slip numbers and
    // the data file's. False when the run must stop: the old file became unreadable or its read
    // was stopped, or a statement failed. A missing table renumbers nothing.
    [[nodiscard]] bool plan(db::Database& data, legacy::LegacyFile& source,
                            const QString& headerTable, const QString& ledgerTable);
    [[nodiscard]] bool any() const { return !m_shared.isEmpty(); }

    // The slip number an old header row (a row of the header table's read, any batch of it)
    // writes: its own, or the new one.
    QVariant headerNumber(const legacy::LegacyTable& t, int row) const;
    // The slip number an old ledger row writes. A line of a shared number belongs to the
    // header of its billing target and day; failing the day, to the one of that target whose
    // date came last before it (a calendar slip's lines run over its period); failing the
    // target, by the same rule over all of them; ties go to the header that keeps the number.
    QVariant lineNumber(const legacy::LegacyTable& t, int row) const;

    // "伝票番号 old → new（name）" for each header given a new number, in the order given.
    QStringList told() const { return m_told; }
    // Raises the data file's slip counter to the last number given (never lowers it).
    [[nodiscard]] bool raiseCounter(db::Database& data) const;

private:
    struct Header {
        QVariantList row;  // the old row as read: it names the header among those of its number
        qint64 number = 0;
        QString billName;
        QString billGroup;
        QDate date;
    };

    // The number under which an earlier run took the header over, found by its customer,
    // billing target and date under a number no old header has nor this run gave; 0 when
    // none, nullopt when the read failed.
    std::optional<qint64> takenBefore(db::Database& data, const TargetFields& target,
                                      const Header& h, const QHash<qint64, int>& old,
                                      const QSet<qint64>& given) const;

    QStringList m_fields;                   // the old header table's fields
    QHash<qint64, QList<Header>> m_shared;  // a repeated number → its headers, first keeps it
    qint64 m_last = 0;                      // the last new number given
    QStringList m_told;
};

}  // namespace rivo::conversion
