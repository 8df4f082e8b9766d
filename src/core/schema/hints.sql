-- The hint texts shipped with the program: one per screen that has a hint button. Laid out
-- into both files: the data file's copy is what the operator edits, the work file's is what
-- the maintenance screen restores.
INSERT INTO "OrmHint" ("FormName", "CtlName", "FormTitle", "Contents") VALUES ('MainMenu', 'cmdHint', '  メインメニュー',
'メインメニューから各画面を開きます。
・上段の「カレンダ入力」「売上伝票」「入金伝票」で日々の伝票を入力します。
・「売上一覧」「入金一覧」「請求一覧」で入力済みのデータを確認・印刷します。
・「顧客情報」「商品情報」「コード表」で台帳を整えます。最初に自社情報と設定を済ませてください。
・「最適化」はデータファイルを詰めて小さくします。定期的に行ってください。
・「メモ」は自由に使えるメモ帳です。
開いた画面は閉じずに残ります。各画面の「戻る」で前の画面へ、「メニュー」でこの画面へ戻ります。');
