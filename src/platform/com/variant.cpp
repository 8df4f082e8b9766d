/*
 * Makes the Null and database forms of a Variant and decides which values count as True.
 */
#include "platform/com/variant.h"

namespace rivo::com {

Variant Variant::null() {
    Variant v;
    v.m_kind = Kind::Null;
    return v;
}

Variant Variant::fromStored(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return null();
    // The text constructor turns a null QString into the empty text.
    if (value.typeId() == QMetaType::QString) return Variant(value.toString());
    Variant v;
    v.m_kind = Kind::Value;
    v.m_value = value;
    return v;
}

bool Variant::isTrue() const {
    if (m_kind != Kind::Value) return false;
    if (m_value.typeId() == QMetaType::Bool) return m_value.toBool();
    bool ok = false;
    const qlonglong n = m_value.toLongLong(&ok);
    // The text "-1" would convert to the number, so text is ruled out by type; the number 1 is not
    // True either.
    return ok && m_value.typeId() != QMetaType::QString && n == -1;
}

}  // namespace rivo::com
