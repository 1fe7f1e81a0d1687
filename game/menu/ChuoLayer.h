#pragma once

#include "game/menu/LineMapLayer.h"

// The Chuo line's map: the one line-map design with the Chuo table.
class ChuoLayer : public LineMapLayer {
public:
    using StageData = LineMapLayer::StageData;
    static inline const std::vector<engine::Vec2>& STATIONS_POS = LineMapTable::CHUO.stations;

    static ChuoLayer* create() { return engine::createRef<ChuoLayer>(); }
    bool init() override { return LineMapLayer::init(LineMapTable::CHUO); }
    const char* getClassName() const override { return "ChuoLayer"; }
};
