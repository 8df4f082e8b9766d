-- Catalogue of the data database's fields that the schema upgrade makes sure of.
CREATE TABLE "テーブル更新情報" (
    "テーブル名" VARCHAR(64),
    "フィールド名" VARCHAR(64),
    "型" SHORT INTEGER,
    "長さ" SHORT INTEGER,
    "存在" YESNO INTEGER
);
-- Scratch list of the catalogue's table names.
CREATE TABLE "更新テーブル名" (
    "テーブル名" VARCHAR(64)
);
-- Help texts of the layout-settings dialogs, by form code.
CREATE TABLE "専用伝票HELP" (
    "型番" VARCHAR(20),
    "内容" MEMO TEXT
);
-- Catalogue of the pre-printed slip and invoice forms; its rows ship in catalogue.sql and are
-- put back at every start. ボタン marks the forms this program prints; 枚数 is a text
-- ("1,000組").
CREATE TABLE "専用伝票" (
    "ボタン" YESNO INTEGER,
    "伝票区分" VARCHAR(50),
    "伝票名" VARCHAR(100),
    "価格" CURRENCY NUMERIC,
    "枚数" VARCHAR(50),
    "サイズ" VARCHAR(50),
    "備考" VARCHAR(255),
    "No" LONG INTEGER
);
-- Shipped copy of the hint texts, restored into the data database on request.
CREATE TABLE "OrmHint" (
    "FormName" VARCHAR(50),
    "CtlName" VARCHAR(50),
    "FormTitle" VARCHAR(100),
    "Contents" MEMO TEXT
);
-- Lines of the opening-balance page, in the order they were added.
CREATE TABLE "w売上期首" (
    "チェック" YESNO INTEGER,
    "請求先名" VARCHAR(50),
    "グループ名" VARCHAR(50),
    "残高" CURRENCY NUMERIC
);
-- The data file's schema as the last full comparison at start-up left it complete (a digest
-- with the build's own); a start that finds the same schema does not compare it again.
CREATE TABLE "wデータ照合" (
    "digest" VARCHAR(64)
);
CREATE INDEX "ix_catalogue_table" ON "テーブル更新情報" ("テーブル名", "フィールド名");
-- Lines of the page of a delivery slip being printed, refilled by the slip drivers per page.
CREATE TABLE "w売伝明細印刷" (
    "行番号" LONG INTEGER,
    "商品名" VARCHAR(100),
    "数量" LONG INTEGER,
    "数量小数部" VARCHAR(10),
    "単位" VARCHAR(20),
    "単価" CURRENCY NUMERIC,
    "単価小数部" VARCHAR(10),
    "金額" CURRENCY NUMERIC,
    "メモ" VARCHAR(255),
    "Bold" YESNO INTEGER
);
-- Lines of one invoice on the pre-printed invoice forms, refilled by the invoice drivers
-- before each invoice. 日付 and 伝票番号 are empty where they repeat the line before.
CREATE TABLE "w請求明細印刷" (
    "行番号" LONG INTEGER,
    "日付" VARCHAR(20),
    "伝票番号" LONG INTEGER,
    "商品名" VARCHAR(100),
    "数量" LONG INTEGER,
    "数量小数部" VARCHAR(10),
    "単位" VARCHAR(20),
    "単価" CURRENCY NUMERIC,
    "単価小数部" VARCHAR(10),
    "金額" CURRENCY NUMERIC,
    "残高" CURRENCY NUMERIC,
    "メモ" VARCHAR(255)
);
-- Lines of one blank-A4 invoice: every column of the sales list's table, copied by name.
CREATE TABLE "w請求明細" (
    "日付" VARCHAR(20),
    "表示伝票番号" LONG INTEGER,
    "伝票番号" LONG INTEGER,
    "伝票区分" SHORT INTEGER,
    "行番号" SHORT INTEGER,
    "担当者" VARCHAR(50),
    "商品名" VARCHAR(100),
    "単位" VARCHAR(20),
    "数量" DOUBLE REAL,
    "単価" DOUBLE REAL,
    "金額" CURRENCY NUMERIC,
    "入金額" CURRENCY NUMERIC,
    "残高" CURRENCY NUMERIC,
    "伝票名" VARCHAR(20),
    "入力伝票" VARCHAR(1)
);
-- The invoice list: billing targets with a balance at the end of the period, in kana order
-- (rowid), and the operator's print marks.
CREATE TABLE "w請求一覧" (
    "prn" YESNO INTEGER,
    "請求先名" VARCHAR(50),
    "請求先グループ名" VARCHAR(50),
    "住所1" VARCHAR(100),
    "電話番号" VARCHAR(20),
    "残高" CURRENCY NUMERIC
);
-- One row per slip of the total invoice, three slips to a sheet. The texts arrive composed
-- (several lines joined by CR LF); 印刷日 is the print date as the era setting showed it.
CREATE TABLE "w合計請求書印刷" (
    "顧客名" VARCHAR(255),
    "顧客情報" MEMO TEXT,
    "自社名" VARCHAR(255),
    "自社名2" VARCHAR(255),
    "自社情報" MEMO TEXT,
    "請求期間" VARCHAR(100),
    "印刷日" VARCHAR(50),
    "前回請求額" CURRENCY NUMERIC,
    "入金額" CURRENCY NUMERIC,
    "入金値引き" CURRENCY NUMERIC,
    "繰越額" CURRENCY NUMERIC,
    "税抜額" CURRENCY NUMERIC,
    "税額" CURRENCY NUMERIC,
    "合計金額" CURRENCY NUMERIC,
    "消費税相当額表示" YESNO INTEGER
);
-- The analysis screens' tables, emptied and refilled by every read. The sort tables hold the
-- unordered sums of the last read; the others are the lists as shown and printed, in rowid
-- order. 日 and 月 are dates (月 the first of its month), shown by the era setting's format.
CREATE TABLE "w顧客別売上順位ソート" (
    "名称" VARCHAR(50),
    "金額" CURRENCY NUMERIC
);
CREATE TABLE "w顧客別売上順位" (
    "no" LONG INTEGER,
    "名称" VARCHAR(50),
    "金額" CURRENCY NUMERIC,
    "構成比" DOUBLE REAL
);
CREATE TABLE "w商品別売上順位ソート" (
    "品名" VARCHAR(50),
    "金額" CURRENCY NUMERIC,
    "数量" DOUBLE REAL
);
CREATE TABLE "w商品別売上順位" (
    "no" LONG INTEGER,
    "品名" VARCHAR(50),
    "金額" CURRENCY NUMERIC,
    "数量" DOUBLE REAL,
    "構成比" DOUBLE REAL,
    "数量構成比" DOUBLE REAL
);
CREATE TABLE "w日別集計" (
    "日" DATETIME TEXT,
    "金額" CURRENCY NUMERIC,
    "累計" CURRENCY NUMERIC,
    "構成比" DOUBLE REAL
);
CREATE TABLE "w月別集計" (
    "月" DATETIME TEXT,
    "金額" CURRENCY NUMERIC,
    "累計" CURRENCY NUMERIC,
    "構成比" DOUBLE REAL
);
