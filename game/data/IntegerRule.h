#pragma once

#include <string>

// An integer field of a data file and the values it may take.
struct IntegerRule {
    const char* field;
    int low;
    int high;

    // "" when `value` keeps the rule, else what is wrong with it ("3601 is outside 1 to 3600").
    std::string fault(int value) const;
};
