#pragma once

#include <QtPlugin>

#include "platform/com/variant.h"

namespace rivo::lookup {

// The class id of the customer lookup class, as registered by its library.
inline constexpr char16_t kClsKokyakuTirelClassId[] = u"{6F2A1C3E-4B7D-4E21-9A1F-3C5D7E9B1A02}";
inline constexpr char16_t kClsKokyakuTirelProgId[] = u"PrjKokyakuTirel.ClsKokyakuTirel";

// The interface of the customer lookup class, members in their fixed order (per property get,
// let and set; then the two methods). Set pcDataFile and pcWorkFile, call FormShow() (modal),
// then SetRetVal(); pc顧客名 "" means nothing was chosen, pcグループ名 Null the empty group.
class IClsKokyakuTirel {
public:
    virtual ~IClsKokyakuTirel() = default;

    virtual com::Variant get_pcグループ名() const = 0;
    virtual void let_pcグループ名(const com::Variant& value) = 0;
    virtual void set_pcグループ名(const com::Variant& value) = 0;
    virtual com::Variant get_pc顧客名() const = 0;
    virtual void let_pc顧客名(const com::Variant& value) = 0;
    virtual void set_pc顧客名(const com::Variant& value) = 0;
    virtual com::Variant get_pcDataFile() const = 0;
    virtual void let_pcDataFile(const com::Variant& value) = 0;
    virtual void set_pcDataFile(const com::Variant& value) = 0;
    virtual com::Variant get_pcWorkFile() const = 0;
    virtual void let_pcWorkFile(const com::Variant& value) = 0;
    virtual void set_pcWorkFile(const com::Variant& value) = 0;
    virtual com::Variant get_pcYubinDir() const = 0;
    virtual void let_pcYubinDir(const com::Variant& value) = 0;
    virtual void set_pcYubinDir(const com::Variant& value) = 0;

    // Takes the paths and shows the dialog modally.
    virtual void FormShow() = 0;
    // Copies the choice into pc顧客名 and pcグループ名 and returns the chosen name.
    virtual com::Variant SetRetVal() = 0;
};

}  // namespace rivo::lookup

Q_DECLARE_INTERFACE(rivo::lookup::IClsKokyakuTirel, "PrjKokyakuTirel._ClsKokyakuTirel/1.0")
