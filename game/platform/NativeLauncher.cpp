#include "game/platform/NativeLauncher.h"

#include "game/platform/Host.h"

namespace {
std::shared_ptr<Host>& currentHost() {
    static std::shared_ptr<Host> host;
    return host;
}
}  // namespace

void NativeLauncher::setHost(std::shared_ptr<Host> host) { currentHost() = std::move(host); }

Host* NativeLauncher::getHost() { return currentHost().get(); }

void NativeLauncher::sendScreen(const std::string& screenName) {
    if (Host* host = getHost()) host->sendScreen(screenName);
}

void NativeLauncher::loadNendNativeAdForSetting() {
    if (Host* host = getHost()) host->loadNendNativeAdForSetting();
}

void NativeLauncher::initAMoAdRectangle() {
    if (Host* host = getHost()) host->initAMoAdRectangle();
}
