#include "conversion/takeoverreport.h"

namespace rivo::conversion {

TakeOverTally& TakeOverTally::operator+=(const TakeOverTally& other) {
    keyUnreadable += other.keyUnreadable;
    required += other.required;
    duplicate += other.duplicate;
    refused += other.refused;
    valuesLeftOut += other.valuesLeftOut;
    textsCut += other.textsCut;
    return *this;
}

void TakeOverReport::add(const QString& table, const TakeOverTally& tally) {
    if (tally.isEmpty()) return;
    if (!m_tables.contains(table)) m_order.append(table);
    m_tables[table] += tally;
}

QString TakeOverReport::text() const {
    QStringList rows;
    QStringList values;
    QStringList cut;
    for (const QString& table : m_order) {
        const TakeOverTally& t = m_tables[table];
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
    }
    QString out;
    if (!m_missing.isEmpty())
        out += QStringLiteral("\n次の表は見つかりませんでした。\n・") +
               m_missing.join(QStringLiteral("\n・"));
    if (!rows.isEmpty())
        out += QStringLiteral("\n次の行は取り込みませんでした。\n") + rows.join(u'\n');
    if (!values.isEmpty())
        out +=
            QStringLiteral("\n読めなかった値は空欄のまま取り込みました。\n") + values.join(u'\n');
    if (!cut.isEmpty())
        out += QStringLiteral("\n項目の長さを超える文字は切り詰めました。\n") + cut.join(u'\n');
    return out;
}

}  // namespace rivo::conversion
