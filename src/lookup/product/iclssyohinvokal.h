#pragma once

#include <QtPlugin>

#include "platform/com/variant.h"
#include "platform/types/money.h"

namespace rivo::lookup {

// The class id of the product lookup class, as registered by its library.
inline constexpr char16_t kClsSyohinVokalClassId[] = u"{6F2A1C3E-4B7D-4E21-9A1F-3C5D7E9B1A01}";
inline constexpr char16_t kClsSyohinVokalProgId[] = u"PrjSyohinVokal.ClsSyohinVokal";

// The interface of the product lookup class. Members stand in their fixed order (per property
// get, let and, for the variant ones, set; then the two methods): callers are built against it.
// Every property is a plain stored value. Set the inputs, call show() (modal), then RetVal(),
// then read the outputs; pc商品名 Null or "" means nothing was chosen.
class IClsSyohinVokal {
public:
    virtual ~IClsSyohinVokal() = default;

    virtual com::Variant get_pc商品名() const = 0;
    virtual void let_pc商品名(const com::Variant& value) = 0;
    virtual void set_pc商品名(const com::Variant& value) = 0;
    virtual com::Variant get_pc商品区分() const = 0;
    virtual void let_pc商品区分(const com::Variant& value) = 0;
    virtual void set_pc商品区分(const com::Variant& value) = 0;
    virtual com::Variant get_pc単位() const = 0;
    virtual void let_pc単位(const com::Variant& value) = 0;
    virtual void set_pc単位(const com::Variant& value) = 0;
    virtual Money get_pc単価() const = 0;
    virtual void let_pc単価(Money value) = 0;
    [[nodiscard]] virtual bool get_pc非課税() const = 0;
    virtual void let_pc非課税(bool value) = 0;
    virtual com::Variant get_pcふりがな() const = 0;
    virtual void let_pcふりがな(const com::Variant& value) = 0;
    virtual void set_pcふりがな(const com::Variant& value) = 0;
    virtual com::Variant get_pcクイック() const = 0;
    virtual void let_pcクイック(const com::Variant& value) = 0;
    virtual void set_pcクイック(const com::Variant& value) = 0;
    virtual com::Variant get_pcアプリモード() const = 0;
    virtual void let_pcアプリモード(const com::Variant& value) = 0;
    virtual void set_pcアプリモード(const com::Variant& value) = 0;
    virtual com::Variant get_pcDataFileName() const = 0;
    virtual void let_pcDataFileName(const com::Variant& value) = 0;
    virtual void set_pcDataFileName(const com::Variant& value) = 0;
    virtual com::Variant get_pcFrmStyle() const = 0;
    virtual void let_pcFrmStyle(const com::Variant& value) = 0;
    virtual void set_pcFrmStyle(const com::Variant& value) = 0;
    virtual com::Variant get_pc単数選択() const = 0;
    virtual void let_pc単数選択(const com::Variant& value) = 0;
    virtual void set_pc単数選択(const com::Variant& value) = 0;
    virtual com::Variant get_pc小数モード() const = 0;
    virtual void let_pc小数モード(const com::Variant& value) = 0;
    virtual void set_pc小数モード(const com::Variant& value) = 0;
    virtual com::Variant get_pcMarkCnt() const = 0;
    virtual void let_pcMarkCnt(const com::Variant& value) = 0;
    virtual void set_pcMarkCnt(const com::Variant& value) = 0;
    virtual com::Variant get_pcCodes() const = 0;
    virtual void let_pcCodes(const com::Variant& value) = 0;
    virtual void set_pcCodes(const com::Variant& value) = 0;

    // Takes the inputs and shows the dialog modally.
    virtual void show() = 0;
    // Copies the choice into the output properties; the result is always Empty.
    virtual com::Variant RetVal() = 0;
};

}  // namespace rivo::lookup

Q_DECLARE_INTERFACE(rivo::lookup::IClsSyohinVokal, "PrjSyohinVokal._ClsSyohinVokal/1.0")
