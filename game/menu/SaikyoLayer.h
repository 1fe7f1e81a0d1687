#pragma once

#include "game/menu/LineMapLayer.h"

// The Saikyo line's map: the one line-map design with the Saikyo table.
class SaikyoLayer : public LineMapLayer {
public:
    using StageData = LineMapLayer::StageData;
    static inline const std::vector<engine::Vec2>& STATIONS_POS = LineMapTable::SAIKYO.stations;

    static SaikyoLayer* create() { return engine::createRef<SaikyoLayer>(); }
    bool init() override { return LineMapLayer::init(LineMapTable::SAIKYO); }
    const char* getClassName() const override { return "SaikyoLayer"; }
};
