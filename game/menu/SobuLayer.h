#pragma once

#include "game/menu/LineMapLayer.h"

// The Sobu line's map: the one line-map design with the Sobu table.
class SobuLayer : public LineMapLayer {
public:
    using StageData = LineMapLayer::StageData;
    static inline const std::vector<engine::Vec2>& STATIONS_POS = LineMapTable::SOBU.stations;

    static SobuLayer* create() { return engine::createRef<SobuLayer>(); }
    bool init() override { return LineMapLayer::init(LineMapTable::SOBU); }
    const char* getClassName() const override { return "SobuLayer"; }
};
