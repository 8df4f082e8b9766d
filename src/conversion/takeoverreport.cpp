/*
 * Sums what the steps of a run left out or changed, table by table, and turns the sums into the
 * text that follows the closing message. Tallies for the same table are merged as they arrive. The
 * text is built when asked for: lines are first gathered by cause, then the causes that have any
 * are joined under their headings. Tables keep the order in which they first had something to
 * tell.
 */
#include "conversion/takeoverreport.h"

namespace rivo::conversion {

TakeOverTally& TakeOverTally::operator+=(const TakeOverTally& other) {
    keyUnreadable += other.keyUnreadable;
    required += other.required;
    duplicate += other.duplicate;
    refused += other.refused;
    valuesLeftOut += other.valuesLeftOut;
    textsCut += other.textsCut;
    textsCleaned += other.textsCleaned;
    // The cap holds for the merged list while the count below goes on: 40 listed rows plus 30 give
    // 50 listed and a count of 70, which text() shows as 20 more.
    for (const QString& row : other.unplaced)
        if (unplaced.size() < kListed) unplaced.append(row);
    unplacedRows += other.unplacedRows;
    defaulted += other.defaulted;
    renumbered += other.renumbered;
    return *this;
}

void TakeOverReport::add(const QString& table, const TakeOverTally& tally) {
    if (tally.isEmpty()) return;
    // Asked before the next line, whose operator[] creates the entry; the other way round the
    // table would never enter m_order and text() would pass it over.
    if (!m_tables.contains(table)) m_order.append(table);
    m_tables[table] += tally;
}

QString TakeOverReport::text() const {
    QStringList rows;
    QStringList values;
    QStringList cut;
    QStringList cleaned;
    QStringList unplaced;
    QStringList defaulted;
    QStringList renumbered;
    for (const QString& table : m_order) {
        const TakeOverTally& t = m_tables[table];
        for (const QString& row : t.unplaced) unplaced << u"・" + table + u" " + row;
        if (t.unplacedRows > t.unplaced.size())
            unplaced << QStringLiteral("・%1 ほか %2 行")
                            .arg(table)
                            .arg(t.unplacedRows - t.unplaced.size());
        for (const QString& value : t.defaulted) defaulted << u"・" + table + u" " + value;
        for (const QString& slip : t.renumbered) renumbered << u"・" + slip;
        // A cause with no rows gives no line, so its heading below appears only when some table
        // has one.
        const auto rowLine = [&](int count, const char16_t* why) {
            if (count > 0)
                rows << QStringLiteral("・%1 %2 行（%3）").arg(table).arg(count).arg(why);
        };
        rowLine(t.keyUnreadable, u"日付や番号が読めないため");
        rowLine(t.required, u"必要な項目が空のため");
        rowLine(t.duplicate, u"同じ値がすでにあるため");
        rowLine(t.refused, u"データファイルに書き込めなかったため");
        if (t.valuesLeftOut > 0)
            values << QStringLiteral("・%1 %2 件").arg(table).arg(t.valuesLeftOut);
        if (t.textsCut > 0) cut << QStringLiteral("・%1 %2 件").arg(table).arg(t.textsCut);
        if (t.textsCleaned > 0)
            cleaned << QStringLiteral("・%1 %2 件").arg(table).arg(t.textsCleaned);
    }
    QString out;
    // Missing tables have their own list, so they are told even where no tally was added.
    if (!m_missing.isEmpty())
        out += QStringLiteral("\n次の表は見つかりませんでした。\n・") +
               m_missing.join(QStringLiteral("\n・"));
    if (!rows.isEmpty())
        out += QStringLiteral("\n次の行は取り込みませんでした。\n") + rows.join(u'\n');
    if (!unplaced.isEmpty())
        out += QStringLiteral("\n次の行は欠けている値があるため取り込みませんでした。\n") +
               unplaced.join(u'\n');
    if (!renumbered.isEmpty())
        out += QStringLiteral(
                   "\n次の伝票は伝票番号が重なっていたため、新しい番号で取り込みました。\n") +
               renumbered.join(u'\n');
    if (!defaulted.isEmpty())
        out +=
            QStringLiteral("\n次の設定は使えない値のため取り込まず、元の値のままにしました。\n") +
            defaulted.join(u'\n');
    if (!values.isEmpty())
        out +=
            QStringLiteral("\n読めなかった値は空欄のまま取り込みました。\n") + values.join(u'\n');
    if (!cut.isEmpty())
        out += QStringLiteral("\n項目の長さを超える文字は切り詰めました。\n") + cut.join(u'\n');
    if (!cleaned.isEmpty())
        out += QStringLiteral("\n文字列に含まれていた制御文字は取り除きました。\n") +
               cleaned.join(u'\n');
    return out;
}

}  // namespace rivo::conversion
