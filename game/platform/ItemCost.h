#pragma once

// The coins reserved by the items chosen in the open stage window: the stage select's
// status bar shows the coins minus this.
class ItemCost {
public:
    virtual ~ItemCost() = default;
    virtual int getCost() const = 0;
};
