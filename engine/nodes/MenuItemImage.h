#pragma once

#include <string>

#include "engine/nodes/MenuItemSprite.h"

namespace engine {

// A menu item of sprites made from picture files; an empty name leaves that look out.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback = nullptr);
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback callback);
    const char* getClassName() const override { return "MenuItemImage"; }
    // "picture": the normal picture's file.
    void addDumpProperties(ValueMap& properties) const override;

private:
    std::string normalFile_;
};

}  // namespace engine
