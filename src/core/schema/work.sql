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
-- Catalogue of the pre-printed slip and invoice forms.
CREATE TABLE "専用伝票" (
    "伝票区分" VARCHAR(50),
    "伝票名" VARCHAR(100),
    "価格" CURRENCY NUMERIC,
    "枚数" LONG INTEGER,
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
