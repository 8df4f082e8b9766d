#pragma once

#include <QString>

namespace rivo::core {

// The layout settings of one paper form in memory, one field per column of "印刷フォーム".
// A default-constructed record is the empty record (texts "", numbers 0, switches off);
// nullDefaults() is what the loader gives a column that is Null.
struct PrintFormRecord {
    QString 型番;
    QString タイトル1;
    QString タイトル2;
    QString タイトル3;
    int LM = 0;
    int TM = 0;
    int T1 = 0;
    int T2 = 0;
    int T3 = 0;
    int TM1 = 0;
    int TM2 = 0;
    int TM3 = 0;
    QString 顧客名フォント;
    double 顧客名サイズ = 0;
    bool 顧客名太字 = false;
    QString 顧客情報フォント;
    double 顧客情報サイズ = 0;
    QString 自社名フォント;
    double 自社名サイズ = 0;
    bool 自社名太字 = false;
    QString 自社情報フォント;
    double 自社情報サイズ = 0;
    int 白紙罫線色 = 0;
    QString 自社名位置;
    bool 自社情報印刷 = false;
    bool 数量計印刷 = false;
    QString 領収書自社名フォント;
    double 領収書自社名サイズ = 0;
    QString 領収書自社情報フォント;
    double 領収書自社情報サイズ = 0;
    QString 領収書顧客名フォント;
    double 領収書顧客名サイズ = 0;
    QString 領収書金額フォント;
    double 領収書金額サイズ = 0;
    bool 領収書番号印刷 = false;
    bool 領収証日付印刷 = false;
    QString 印鑑タイトル1;
    QString 印鑑タイトル2;
    QString 印鑑タイトル3;
    QString 印鑑タイトル4;
    bool 金額印刷1 = false;
    bool 金額印刷2 = false;
    bool 金額印刷3 = false;
    bool 単価印刷1 = false;
    bool 単価印刷2 = false;
    bool 単価印刷3 = false;
    bool 電話番号印刷 = false;
    // ReceiptNumberKind: "売上伝票" (the slip number) or "独自番号" (the receipt counter).
    QString 領収書番号区分;

    static PrintFormRecord nullDefaults();
    bool operator==(const PrintFormRecord&) const = default;
};

}  // namespace rivo::core
