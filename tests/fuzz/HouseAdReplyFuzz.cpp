// libFuzzer target: any reply body reads into ads whose store links are safe, or into nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/platform/HouseAdReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto reply = HouseAdReply::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!reply) return 0;
    for (const HouseAd& ad : reply->ads) {
        if (!HouseAdReply::isStoreId(ad.appId)) std::abort();
    }
    if (!reply->popUp.appId.empty() && !HouseAdReply::isStoreId(reply->popUp.appId)) std::abort();
    return 0;
}
