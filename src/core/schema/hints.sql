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
INSERT INTO "OrmHint" ("FormName", "CtlName", "FormTitle", "Contents") VALUES ('Uden', 'cmdHint', '  売上伝票',
'売上伝票を１枚ずつ入力します。
・伝票番号は自動で次の番号が入ります。番号を入れてEnterを押すと登録済みの伝票を呼び出します。番号の左右の矢印で前後の伝票へ移ります。
・顧客名は一覧から選ぶか入力します。登録済みの顧客なら住所や税の設定が入ります。F4で顧客を検索できます。
・郵便番号を入れると住所１が入ります（住所１が空の時）。虫めがねのボタンで郵便番号から住所を探せます。
・赤い伝票番号は売上カレンダーの伝票です。この番号では登録できません。
・F6で伝票を削除、F9で画面をクリアします。ESCで開いているパネルを閉じます。');
INSERT INTO "OrmHint" ("FormName", "CtlName", "FormTitle", "Contents") VALUES ('Nden', 'cmdHint', '入金伝票',
'１日分の入金を１枚の伝票で入力します。
・日付を入れて次へ進むと、その日に登録済みの入金が表示されます。日付の左右の矢印で前後の日へ移ります。
・顧客名は一覧から選ぶか入力します。F3で顧客を検索できます。入金額を入れてEnterを押すと次の行へ進みます。
・値引の欄をクリックすると入金値引きの行になります。
・F5で登録、F6でその日の入金伝票を削除、F9で画面をクリアします。F12で行を削除します。
・「残高」で残高のある顧客を一覧にし、チェックした顧客だけを「マーク登録」で登録できます。');
