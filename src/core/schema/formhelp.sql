-- Help texts of the slip, ledger-card and receipt layout-settings dialogs, by form code. Each
-- row is added only where the work file lacks one, so an older file gains them at start-up
-- and an edited text is kept.
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'D610', '売上伝票 D-610 の印字位置と書式を設定します。
・タイトル１～３は各伝票の表題です。Ｔ1～Ｔ3で表題を上下に動かします。
・レフトマージン(LM)とトップマージン(TM)で印字全体を右・下に動かします（単位は1/1440インチ、マイナスで左・上）。
・ＴM1～ＴM3で各伝票の枠ごとの位置を上下に調整します。
・単価印刷・金額印刷のチェックを外すと、その伝票に単価・金額を印字しません。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'D610');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'D620', '売上伝票 D-620 の印字位置と書式を設定します。
・タイトル１・２は上下２枚の伝票の表題です。Ｔ1・Ｔ2で表題を上下に動かします。
・LMとTMで印字全体を、ＴM1・ＴM2で各伝票を、ＴM3で領収証部分を動かします。
・領収証番号区分で、領収証に独自の番号を印字するか売上伝票の番号を印字するかを選びます。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'D620');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'D630', '売上伝票 D-630 の印字位置と書式を設定します。
・タイトル１・２は上下２枚の伝票の表題です。Ｔ1・Ｔ2で表題を上下に動かします。
・LMとTMで印字全体を、ＴM1・ＴM2で各伝票を動かします（単位は1/1440インチ）。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'D630');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'D640', '売上伝票 D-640 の印字位置と書式を設定します。
・タイトルは伝票の表題です。Ｔ1で表題を上下に動かします。
・LMとTMで印字全体を右・下に動かします（単位は1/1440インチ、マイナスで左・上）。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'D640');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'D650', '売上伝票 D-650 の印字位置と書式を設定します。
・タイトル１・２は上下２枚の伝票の表題です。Ｔ1・Ｔ2で表題を上下に動かします。
・LMとTMで印字全体を、ＴM1・ＴM2で各伝票を動かします（単位は1/1440インチ）。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'D650');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'DA4', 'A4白紙に印刷する納品書の書式を設定します。
・LMとTMで印字全体を右・下に動かします（単位は1/1440インチ）。
・罫線の色は色の枠をダブルクリックして選びます。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'DA4');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'Q610', '領収証 Q-610 の印字位置と書式を設定します。
・LMとTMで印字全体を右・下に動かします（単位は1/1440インチ）。
・自社名・自社情報・顧客名・金額の文字の大きさと書体を選べます。
「登録」を押すと次の印刷から使われます。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'Q610');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'LC610U', '売上元帳 LC-610 の印字位置と表題を設定します。
・タイトルを空にすると「顧客元帳」と印字します。
・LMとTMで印字全体を右・下に動かします（単位は1/1440インチ）。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'LC610U');
INSERT INTO "専用伝票HELP" ("型番", "内容") SELECT 'LC620U', '売上元帳 LC-620 の印字位置と表題を設定します。
・タイトルを空にすると「顧客元帳」と印字します。
・LMとTMで印字全体を右・下に動かします（単位は1/1440インチ）。' WHERE NOT EXISTS (SELECT 1 FROM "専用伝票HELP" WHERE "型番" = 'LC620U');
