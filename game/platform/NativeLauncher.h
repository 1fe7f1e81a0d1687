#pragma once

#include <memory>
#include <string>

class Host;

// The game's bridge to its host activity. Without a host every call does nothing.
class NativeLauncher {
public:
    static void setHost(std::shared_ptr<Host> host);
    static Host* getHost();

    static void sendScreen(const std::string& screenName);
    static void loadNendNativeAdForSetting();
    static void initAMoAdRectangle();
};
