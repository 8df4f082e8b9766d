#pragma once

#include <QString>
#include <QVariantList>

#include "platform/db/database.h"

namespace rivo::test {

// Builds an SQLite file of a predecessor product's tables and fields, read by the legacy
// reader as a .mdb file would be: nothing on Linux writes .mdb files.
class LegacyFileBuilder {
public:
    explicit LegacyFileBuilder(const QString& path);
    // Creates a table of the predecessor schema by its name (自社情報, 商品マスタ, コードマスタ,
    // 顧客マスタ, 顧客元帳ヘッダ, 顧客元帳, 商品売上実績) with every field of both products.
    void table(const QString& name);
    // A row by field names; the table is created first when missing.
    void row(const QString& table, const QStringList& fields, const QVariantList& values);
    db::Database& db() { return m_db; }

private:
    db::Database m_db;
};

}  // namespace rivo::test
