-- Single settings row: company profile, application settings, number counters, schema version.
CREATE TABLE "自社情報" (
    "自社名" VARCHAR(50),
    "自社名2" VARCHAR(50),
    "郵便番号" VARCHAR(10),
    "住所" VARCHAR(100),
    "電話番号" VARCHAR(20),
    "fax" VARCHAR(20),
    "取引銀行1" VARCHAR(100),
    "取引銀行2" VARCHAR(100),
    "取引銀行3" VARCHAR(100),
    "税区分" VARCHAR(10),
    "税端数" VARCHAR(10),
    "税処理" VARCHAR(10),
    "税率" DOUBLE REAL,
    "税実施" DATETIME TEXT,
    "税率2" DOUBLE REAL,
    "売伝行金額端数" VARCHAR(10),
    "小数使用" VARCHAR(10),
    "消費税相当額表示" YESNO INTEGER,
    "年号" VARCHAR(10),
    "単価数量ゼロ表示" YESNO INTEGER,
    "顧客クイック" YESNO INTEGER,
    "商品参照リスト" VARCHAR(20),
    "売上一覧読込順" VARCHAR(20),
    "YubinLocalEriaSw" YESNO INTEGER,
    "YubinLocalEria" VARCHAR(50),
    "顧客登録" YESNO INTEGER,
    "商品登録" YESNO INTEGER,
    "単位登録" YESNO INTEGER,
    "担当登録" YESNO INTEGER,
    "敬称登録" YESNO INTEGER,
    "顧客グループ登録" YESNO INTEGER,
    "顧客区分" YESNO INTEGER,
    "商品区分" YESNO INTEGER,
    "入金金種" YESNO INTEGER,
    "売上実績" YESNO INTEGER,
    "備考登録" YESNO INTEGER,
    "売上伝票用紙" VARCHAR(20),
    "請求書用紙" VARCHAR(20),
    "売上一覧用紙" VARCHAR(20),
    "領収証記号前" VARCHAR(10),
    "領収証記号後" VARCHAR(10),
    "売上伝票番号MAX" LONG INTEGER,
    "領収証番号max" LONG INTEGER,
    "Version" VARCHAR(10),
    -- Print switches of the company lines on invoices and slips; set by the settings reset.
    "請求書FAX" YESNO INTEGER,
    "請求書顧客名" YESNO INTEGER,
    "請求書取引銀行" YESNO INTEGER,
    "請求書住所1" YESNO INTEGER,
    "請求書電話番号" YESNO INTEGER,
    "請求書郵便番号" YESNO INTEGER,
    "請求書名称2" YESNO INTEGER,
    "売伝FAX" YESNO INTEGER,
    "売伝顧客名" YESNO INTEGER,
    "売伝取引銀行" YESNO INTEGER,
    "売伝住所1" YESNO INTEGER,
    "売伝電話番号" YESNO INTEGER,
    "売伝郵便番号" YESNO INTEGER,
    "売伝名称2" YESNO INTEGER,
    -- Kept from a predecessor product's settings by its take-over; read by nothing.
    "メモ" VARCHAR(255),
    "DataPath" VARCHAR(255),
    "YubinDataPath" VARCHAR(255),
    "入金値引" YESNO INTEGER,
    -- Written by the previous version's take-over: the proviso registration switch, and its
    -- tax calculation setting kept as it came; read by nothing.
    "但書登録" YESNO INTEGER,
    "税計算" VARCHAR(50),
    -- Our own: the supplier's web page behind the menu logo and the about banner.
    "サポートページ" VARCHAR(255)
);
-- Customers, keyed by name and group.
CREATE TABLE "顧客マスタ" (
    "名称" VARCHAR(50),
    "グループ名" VARCHAR(50),
    "ふりがな" VARCHAR(50),
    "印刷名称" VARCHAR(50),
    "敬称" VARCHAR(20),
    "顧客区分" VARCHAR(50),
    "郵便番号" VARCHAR(10),
    "住所1" VARCHAR(60),
    "住所2" VARCHAR(60),
    "電話番号" VARCHAR(20),
    "fax" VARCHAR(20),
    "Email" VARCHAR(60),
    "税区分" VARCHAR(10),
    "税端数" VARCHAR(10),
    "税処理" VARCHAR(10),
    "締日" SHORT INTEGER,
    "支払月" VARCHAR(10),
    "支払日" SHORT INTEGER,
    "請求先名" VARCHAR(50),
    "請求先グループ名" VARCHAR(50),
    "クイック" YESNO INTEGER,
    "備考" VARCHAR(255),
    "標準数量" DOUBLE REAL,
    "配達パターン" VARCHAR(10),
    "曜日指定" VARCHAR(10)
);
-- Products, keyed by name.
CREATE TABLE "商品マスタ" (
    "名称" VARCHAR(50),
    "商品区分" VARCHAR(50),
    "単位" VARCHAR(20),
    "単価" CURRENCY NUMERIC,
    "ふりがな" VARCHAR(50),
    "非課税" YESNO INTEGER,
    "クイック" YESNO INTEGER,
    -- The predecessor product code and a sales count, written only by its take-over.
    "code" LONG INTEGER,
    "売上回数" LONG INTEGER
);
-- Code lists: 99 numbered slots per kind, a Null value marks a free slot.
CREATE TABLE "コードマスタ" (
    "kcode" VARCHAR(20),
    "code" VARCHAR(10),
    "sname" VARCHAR(255)
);
-- Standing orders per customer and product.
CREATE TABLE "注文パターン" (
    "顧客名" VARCHAR(50),
    "グループ名" VARCHAR(50),
    "商品名" VARCHAR(50),
    "配達パターン" VARCHAR(10),
    "曜日指定" VARCHAR(10),
    "標準数量" DOUBLE REAL
);
-- Remark history of slips with use counts.
CREATE TABLE "売伝備考" (
    "sname" VARCHAR(255),
    "Cnt" SHORT INTEGER
);
-- Print layout settings, one row per paper form code.
CREATE TABLE "印刷フォーム" (
    "型番" VARCHAR(20),
    "タイトル1" VARCHAR(50),
    "タイトル2" VARCHAR(50),
    "タイトル3" VARCHAR(50),
    "顧客名フォント" VARCHAR(50),
    "顧客名サイズ" DOUBLE REAL,
    "顧客名太字" YESNO INTEGER,
    "顧客情報フォント" VARCHAR(50),
    "顧客情報サイズ" DOUBLE REAL,
    "自社名フォント" VARCHAR(50),
    "自社名サイズ" DOUBLE REAL,
    "自社名太字" YESNO INTEGER,
    "自社情報フォント" VARCHAR(50),
    "自社情報サイズ" DOUBLE REAL,
    "LM" SHORT INTEGER,
    "TM" SHORT INTEGER,
    "TM1" SHORT INTEGER,
    "TM2" SHORT INTEGER,
    "TM3" SHORT INTEGER,
    "T1" SHORT INTEGER,
    "T2" SHORT INTEGER,
    "T3" SHORT INTEGER,
    "白紙罫線色" LONG INTEGER,
    "自社名位置" VARCHAR(20),
    "自社情報印刷" YESNO INTEGER,
    "数量計印刷" YESNO INTEGER,
    "領収書自社名フォント" VARCHAR(50),
    "領収書自社名サイズ" DOUBLE REAL,
    "領収書自社情報フォント" VARCHAR(50),
    "領収書自社情報サイズ" DOUBLE REAL,
    "領収書顧客名フォント" VARCHAR(50),
    "領収書顧客名サイズ" DOUBLE REAL,
    "領収書金額フォント" VARCHAR(50),
    "領収書金額サイズ" DOUBLE REAL,
    "領収書番号印刷" YESNO INTEGER,
    "領収証日付印刷" YESNO INTEGER,
    "領収書番号区分" VARCHAR(10),
    "印鑑タイトル1" VARCHAR(20),
    "印鑑タイトル2" VARCHAR(20),
    "印鑑タイトル3" VARCHAR(20),
    "印鑑タイトル4" VARCHAR(20),
    "単価印刷1" YESNO INTEGER,
    "単価印刷2" YESNO INTEGER,
    "単価印刷3" YESNO INTEGER,
    "金額印刷1" YESNO INTEGER,
    "金額印刷2" YESNO INTEGER,
    "金額印刷3" YESNO INTEGER,
    "電話番号印刷" YESNO INTEGER
);
-- Hint texts per screen and button, plus the main menu memo.
CREATE TABLE "OrmHint" (
    "FormName" VARCHAR(50),
    "CtlName" VARCHAR(50),
    "FormTitle" VARCHAR(100),
    "Contents" MEMO TEXT
);
-- Per-customer product sales history taken over from a predecessor product.
CREATE TABLE "商品売上実績" (
    "顧客名称" VARCHAR(50),
    "code" LONG INTEGER,
    "名称" VARCHAR(50),
    "商品区分" VARCHAR(50),
    "単位" VARCHAR(20),
    "単価" CURRENCY NUMERIC,
    "非課税" YESNO INTEGER,
    "回数" SHORT INTEGER
);
-- Customer ledger: slip lines, tax, payments and opening balances with running balance.
CREATE TABLE "顧客元帳" (
    "請求先名" VARCHAR(50),
    "請求先グループ名" VARCHAR(50),
    "日付" DATETIME TEXT,
    "伝票番号" LONG INTEGER,
    "伝票区分" SHORT INTEGER,
    "行番号" SHORT INTEGER,
    "顧客名" VARCHAR(50),
    "グループ名" VARCHAR(50),
    "担当者" VARCHAR(50),
    "商品名" VARCHAR(50),
    "商品区分" VARCHAR(50),
    "単位" VARCHAR(20),
    "数量" DOUBLE REAL,
    "単価" CURRENCY NUMERIC,
    "金額" CURRENCY NUMERIC,
    "入金額" CURRENCY NUMERIC,
    "非課税" YESNO INTEGER,
    "税区分" VARCHAR(10),
    "税処理" VARCHAR(10),
    "顧客区分" VARCHAR(50),
    "入力伝票" VARCHAR(1),
    "内税額" CURRENCY NUMERIC,
    "残高" CURRENCY NUMERIC,
    -- Written only by a predecessor product's take-over; read by nothing.
    "商品コード" LONG INTEGER,
    "メモ" VARCHAR(255)
);
-- One header per sales or calendar slip with the customer details as on the slip.
CREATE TABLE "顧客元帳ヘッダ" (
    "伝票番号" LONG INTEGER,
    "日付" DATETIME TEXT,
    "入力伝票" VARCHAR(1),
    "名称" VARCHAR(50),
    "グループ名" VARCHAR(50),
    "請求先名" VARCHAR(50),
    "請求先グループ名" VARCHAR(50),
    "印刷名称" VARCHAR(50),
    "ふりがな" VARCHAR(50),
    "担当者" VARCHAR(50),
    "郵便番号" VARCHAR(10),
    "住所1" VARCHAR(60),
    "住所2" VARCHAR(60),
    "電話番号" VARCHAR(20),
    "fax" VARCHAR(20),
    "Email" VARCHAR(60),
    "顧客区分" VARCHAR(50),
    "敬称" VARCHAR(20),
    "税区分" VARCHAR(10),
    "税処理" VARCHAR(10),
    "税端数" VARCHAR(10),
    "締日" SHORT INTEGER,
    "クイック" YESNO INTEGER,
    "税抜計" CURRENCY NUMERIC,
    "消費税" CURRENCY NUMERIC,
    "金額" CURRENCY NUMERIC,
    "入金日" DATETIME TEXT,
    "備考" VARCHAR(255),
    "但書" VARCHAR(100),
    "領収証番号" LONG INTEGER,
    "カレンダ開始日付" DATETIME TEXT,
    "領収証日付" DATETIME TEXT,
    "領収証金額" CURRENCY NUMERIC,
    -- Written only by a predecessor product's take-over; read by nothing.
    "見積番号" LONG INTEGER
);
CREATE INDEX "ix_ledger_slip" ON "顧客元帳" ("伝票番号");
CREATE INDEX "ix_ledger_billto_order" ON "顧客元帳" ("請求先名", "請求先グループ名", "日付", "伝票番号", "伝票区分", "行番号");
CREATE INDEX "ix_ledger_invoice_tax" ON "顧客元帳" ("請求先名", "請求先グループ名", "日付") WHERE ("税処理" = '請求書' OR "伝票区分" = 15);
CREATE INDEX "ix_ledger_date" ON "顧客元帳" ("日付");
CREATE INDEX "ix_ledger_sales_sums" ON "顧客元帳" ("日付", "伝票区分", "請求先名", "商品名", "金額", "数量");
CREATE INDEX "ix_ledger_customer" ON "顧客元帳" ("顧客名", "グループ名");
-- The payment list picks a period's payments, discounts and slip payments from this index alone;
-- the balance, which every walk rewrites, is left out of it.
CREATE INDEX "ix_ledger_payments" ON "顧客元帳" ("日付", "行番号", "伝票番号", "伝票区分", "請求先名", "請求先グループ名", "商品名", "入金額") WHERE "伝票区分" IN (7, 21, 23);
-- The opening-balance page reads the opening balances alone, in the order they were written.
CREATE INDEX "ix_ledger_opening" ON "顧客元帳" ("伝票区分") WHERE "伝票区分" = 0;
-- A carry-over adds a billing target's opening balances of its period from this index, rather
-- than passing over the period's every row.
CREATE INDEX "ix_ledger_opening_billto" ON "顧客元帳" ("請求先名", "請求先グループ名", "日付") WHERE "伝票区分" = 0;
-- The take-over finds a ledger row by billing target and position, whatever its group.
CREATE INDEX "ix_ledger_takeover_key" ON "顧客元帳" ("請求先名", "日付", "伝票番号", "伝票区分", "行番号");
CREATE INDEX "ix_ledger_header_slip" ON "顧客元帳ヘッダ" ("伝票番号");
CREATE INDEX "ix_ledger_header_customer" ON "顧客元帳ヘッダ" ("名称", "グループ名");
CREATE INDEX "ix_customer_key" ON "顧客マスタ" ("名称", "グループ名");
CREATE INDEX "ix_customer_billto" ON "顧客マスタ" ("請求先名", "請求先グループ名");
CREATE INDEX "ix_customer_kana" ON "顧客マスタ" ("ふりがな");
-- The customer list in its first order (name, then as stored) without a sort.
CREATE INDEX "ix_customer_name" ON "顧客マスタ" ("名称");
-- The quick customers in reading order, read by every entry screen as it opens.
CREATE INDEX "ix_customer_quick" ON "顧客マスタ" ("ふりがな") WHERE "クイック" <> 0;
CREATE INDEX "ix_product_name" ON "商品マスタ" ("名称");
CREATE INDEX "ix_product_code" ON "商品マスタ" ("code");
CREATE INDEX "ix_sales_record_key" ON "商品売上実績" ("顧客名称", "code");
CREATE INDEX "ix_product_kana" ON "商品マスタ" ("ふりがな");
CREATE INDEX "ix_code_key" ON "コードマスタ" ("kcode", "code");
CREATE INDEX "ix_order_pattern_key" ON "注文パターン" ("顧客名", "グループ名", "商品名");
CREATE INDEX "ix_slip_remark_name" ON "売伝備考" ("sname");
CREATE INDEX "ix_print_form_code" ON "印刷フォーム" ("型番");
CREATE INDEX "ix_hint_key" ON "OrmHint" ("FormName", "CtlName");
