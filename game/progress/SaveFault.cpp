/*
 * Turns the errno value of a failed save into a short Japanese phrase for the player, grouping
 * related errors, and into a full line for the log.
 */
#include "game/progress/SaveFault.h"

#include <cerrno>
#include <cstring>

std::string SaveFault::reasonForPlayer() const {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "空き容量が足りません";
        case EROFS:
        case EACCES:
        case EPERM:
            return "書き込みできません";
        case ENOENT:
        case ENOTDIR:
            return "保存先が見つかりません";
        default:
            return "";
    }
}

std::string SaveFault::describe() const { return path + ": " + std::strerror(error); }
