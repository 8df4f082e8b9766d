#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace rivo::conversion {

// What a take-over of one table left out or changed, by cause.
struct TakeOverTally {
    int keyUnreadable = 0;  // rows whose key (a date, a number) could not be read
    int required = 0;       // rows without a value a new row needs
    int duplicate = 0;      // rows whose unique value another row holds
    int refused = 0;        // rows the data file did not take
    int valuesLeftOut = 0;  // values that could not be read, left empty in rows taken over
    int textsCut = 0;       // texts longer than their field, cut to its length
    int textsCleaned = 0;   // texts that lost control characters
    // Rows without a value they cannot be placed without: how many, and the first kListed of
    // them as "field: the row's key values" (a file of such rows would fill the message).
    static constexpr int kListed = 50;
    int unplacedRows = 0;
    QStringList unplaced;
    void leaveOut(const QString& row) {
        if (++unplacedRows <= kListed) unplaced.append(row);
    }
    // Values the program does not accept, left unwritten: each "field: value".
    QStringList defaulted;
    // Slips that came over under a new number: each "old → new (name)".
    QStringList renumbered;

    TakeOverTally& operator+=(const TakeOverTally& other);
    int rowsLeftOut() const {
        return keyUnreadable + required + duplicate + refused + unplacedRows;
    }
    [[nodiscard]] bool isEmpty() const {
        return rowsLeftOut() == 0 && valuesLeftOut == 0 && textsCut == 0 && textsCleaned == 0 &&
               defaulted.isEmpty() && renumbered.isEmpty();
    }
};

// The tallies of a whole take-over run by table, and the lines that tell the operator about
// them after the closing message.
class TakeOverReport {
public:
    void add(const QString& table, const TakeOverTally& tally);
    // A table the run looked for and the old file lacks.
    void addMissing(const QString& table) { m_missing.append(table); }
    // Empty when nothing was left out or cut; otherwise lines starting with a line break.
    QString text() const;

private:
    QMap<QString, TakeOverTally> m_tables;
    QStringList m_order;  // tables in the order the run reached them
    QStringList m_missing;
};

}  // namespace rivo::conversion
