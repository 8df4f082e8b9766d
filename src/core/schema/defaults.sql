-- What a new shop's data file starts with, laid out once with the file; an existing file is
-- never given these. The settings row is already there, holding the version.
-- Tax: 8 per cent before the switch to 10 per cent on 2019/10/01. Customers, products, staff,
-- units, honorifics and both classes typed on a slip reach their masters and lists.
UPDATE "自社情報" SET
    "税率" = 8,
    "税実施" = '2019-10-01',
    "税率2" = 10,
    "顧客登録" = 1,
    "商品登録" = 1,
    "担当登録" = 1,
    "単位登録" = 1,
    "敬称登録" = 1,
    "顧客区分" = 1,
    "商品区分" = 1;
-- Every code list gets its 99 numbered slots, free (Null) until a value is typed or
-- registered: registration only ever fills a free slot, so a list without them never grows.
WITH RECURSIVE
    slot(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM slot WHERE n < 99),
    kind(k, o) AS (VALUES ('単位', 1), ('担当', 2), ('敬称', 3), ('グループ名', 4),
                          ('顧客区分', 5), ('商品区分', 6), ('入金金種', 7), ('但書', 8),
                          ('備考', 9))
INSERT INTO "コードマスタ" ("kcode", "code", "sname")
SELECT k, printf('%02d', n), NULL FROM kind, slot ORDER BY o, n;
-- The honorifics and units most shops use.
UPDATE "コードマスタ" SET "sname" = '様' WHERE "kcode" = '敬称' AND "code" = '01';
UPDATE "コードマスタ" SET "sname" = '御中' WHERE "kcode" = '敬称' AND "code" = '02';
UPDATE "コードマスタ" SET "sname" = '殿' WHERE "kcode" = '敬称' AND "code" = '03';
UPDATE "コードマスタ" SET "sname" = '個' WHERE "kcode" = '単位' AND "code" = '01';
UPDATE "コードマスタ" SET "sname" = '本' WHERE "kcode" = '単位' AND "code" = '02';
UPDATE "コードマスタ" SET "sname" = '箱' WHERE "kcode" = '単位' AND "code" = '03';
UPDATE "コードマスタ" SET "sname" = '式' WHERE "kcode" = '単位' AND "code" = '04';
UPDATE "コードマスタ" SET "sname" = 'kg' WHERE "kcode" = '単位' AND "code" = '05';
