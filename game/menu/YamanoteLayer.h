#pragma once

#include "game/menu/LineMapLayer.h"

// The Yamanote line's map: the one line-map design with the Yamanote table.
class YamanoteLayer : public LineMapLayer {
public:
    using StageData = LineMapLayer::StageData;
    static inline const std::vector<engine::Vec2>& STATIONS_POS = LineMapTable::YAMANOTE.stations;

    static YamanoteLayer* create() { return engine::createRef<YamanoteLayer>(); }
    bool init() override { return LineMapLayer::init(LineMapTable::YAMANOTE); }
    const char* getClassName() const override { return "YamanoteLayer"; }
};
