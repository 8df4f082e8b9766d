-- Postal-code dictionary: one row per postal code and town area.
CREATE TABLE "郵便番号" (
    "番号" VARCHAR(7),
    "県漢字" VARCHAR(10),
    "市町村漢字" VARCHAR(100),
    "町名漢字" VARCHAR(255)
);
CREATE INDEX "ix_postal_code" ON "郵便番号" ("番号");
