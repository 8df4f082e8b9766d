#pragma once

#include <QString>
#include <functional>

#include "platform/disk/folderlock.h"

namespace rivo::core {

class Context;

// How a start fared with the data folder's lock.
enum class ShopLock {
    Taken,    // this run holds the shop
    Raised,   // the program holding it came forward: this run ends quietly
    Refused,  // the operator has been told who holds it, or why it could not be taken
};

// Taken first at every start, before anything in the data folder is opened or made (the
// folder itself is made when missing), and held for the whole run: one program per shop.
// When another program holds it, `raiseHolder` is asked to bring that program forward (it
// may just be starting); when it cannot, the operator is told which program holds the shop.
[[nodiscard]] ShopLock LockDataFolder(Context& ctx, disk::FolderLock& lock,
                                      const std::function<bool()>& raiseHolder);

// The holder as the operator reads it: program, process number, user and computer.
QString HolderText(const disk::FolderLock::Holder& holder);

}  // namespace rivo::core
