#pragma once

#include <string>

#include "engine/core/FileUtils.h"
#include "engine/media/ImageCodec.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/HouseAdReply.h"

// House ads whose pictures are already in the writable folder, as after an earlier
// launch: the manager takes the reply and every place may show its ad at once.
struct CachedHouseAds {
    static constexpr const char* REPLY = R"json({
        "housead": [{"iosurlschemes": "com.maker.board", "imageurl": "http://ads.invalid/board.png"}],
        "houseadbanner": [{"iosurlschemes": "com.maker.banner", "imageurl": "http://ads.invalid/banner.png"}],
        "popup": [{"urlschemes": "com.maker.pop", "text": "新作配信中\\nぜひ遊んでね", "version": 2}]})json";

    static void install() {
        const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
        engine::writeImage(engine::Image(240, 90), folder + "board.png");
        engine::writeImage(engine::Image(600, 100), folder + "banner.png");
        HouseAdManager::getInstance()->takeReply(*HouseAdReply::parse(REPLY));
    }
};
