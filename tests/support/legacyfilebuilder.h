#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/database.h"

namespace rivo::test {

// Builds an SQLite file of a predecessor product's tables and fields, read by the legacy
// reader as a .mdb file would be: nothing on Linux writes .mdb files.
class LegacyFileBuilder {
public:
    // Whose tables the file holds: the predecessor products' or the previous version's.
    enum class Schema { Predecessor, PreviousVersion };
    explicit LegacyFileBuilder(const QString& path, Schema schema = Schema::Predecessor);
    // Creates a table of the schema by its name. Predecessor: 自社情報, 商品マスタ, コードマスタ,
    // 顧客マスタ, 顧客元帳ヘッダ, 顧客元帳, 商品売上実績 with every field of both products.
    // Previous version: 自社情報, 顧客マスタ, 商品マスタ, コードマスタ, 売伝備考, 顧客元帳ヘッダ,
    // 顧客元帳 with the fields its take-over reads.
    void table(const QString& name);
    // A row by field names; the table is created first when missing.
    void row(const QString& table, const QStringList& fields, const QVariantList& values);
    db::Database& db() { return m_db; }

private:
    db::Database m_db;
    Schema m_schema;
};

}  // namespace rivo::test
