#pragma once

#include <QString>
#include <QVariant>

namespace rivo::com {

// A property value of the lookup classes: Empty (never set), Null, or a value. Null, Empty
// and the empty text stay three different things, as the callers tell them apart.
class Variant {
public:
    enum class Kind { Empty, Null, Value };

    Variant() = default;
    Variant(const QString& text)
        : m_kind(Kind::Value), m_value(text.isNull() ? QStringLiteral("") : text) {}
    Variant(const char* utf8) : Variant(QString::fromUtf8(utf8)) {}
    Variant(bool b) : m_kind(Kind::Value), m_value(b) {}
    Variant(int n) : m_kind(Kind::Value), m_value(n) {}
    Variant(qint64 n) : m_kind(Kind::Value), m_value(n) {}
    static Variant null();
    // A value read from a database: Null stays Null.
    static Variant fromStored(const QVariant& value);

    Kind kind() const { return m_kind; }
    [[nodiscard]] bool isEmpty() const { return m_kind == Kind::Empty; }
    [[nodiscard]] bool isNull() const { return m_kind == Kind::Null; }
    // Empty, Null or the empty text: what the callers read as "nothing chosen".
    [[nodiscard]] bool isBlank() const {
        return m_kind != Kind::Value || m_value.toString().isEmpty();
    }
    // Equal to True: the boolean true or the number -1 it stands for.
    [[nodiscard]] bool isTrue() const;
    // The held value; an invalid QVariant for Empty and Null.
    QVariant value() const { return m_value; }
    // Empty and Null read as the empty text.
    QString toString() const { return m_value.toString(); }

    friend bool operator==(const Variant& a, const Variant& b) {
        return a.m_kind == b.m_kind && a.m_value == b.m_value;
    }

private:
    Kind m_kind = Kind::Empty;
    QVariant m_value;
};

}  // namespace rivo::com
