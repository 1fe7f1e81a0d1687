#pragma once

#include "game/rules/CarModel.h"

// What an autoplay player does next with the waiting passenger, or with the car.
struct PlayerMove {
    enum Kind { Place, Mirror, Throw, SendCar } kind;
    CarModel::Placement at{0, 0};  // where a Place puts the passenger
};
