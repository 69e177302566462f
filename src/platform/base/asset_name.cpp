/*
 * Tests each character against explicit ASCII ranges, so the locale plays no part; dots, slashes,
 * spaces and empty names are refused.
 */
#include "platform/base/asset_name.h"

namespace platform {

bool isAssetName(std::string_view name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace platform
