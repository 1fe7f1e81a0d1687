#pragma once

#include <ostream>

#include "engine/core/Geometry.h"

// The phone shapes a screen must fit: the widest and the tallest the view crops to, and
// two taller ones that get letterbox bands.
struct PhoneShape {
    const char* name;
    engine::Size frame;
};

inline void PrintTo(const PhoneShape& shape, std::ostream* os) { *os << shape.name; }

inline const PhoneShape PHONE_SHAPES[] = {
    {"3:4", {768, 1024}}, {"9:16", {540, 960}}, {"19.5:9", {540, 1170}}, {"20:9", {1080, 2400}}};
