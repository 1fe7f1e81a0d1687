/*
 * Holds the process's one PhoneFeatures object, created on first use.
 */
#include "engine/media/PhoneFeatures.h"

namespace engine {

namespace {
std::unique_ptr<PhoneFeatures>& installed() {
    static std::unique_ptr<PhoneFeatures> features = std::make_unique<PhoneFeatures>();
    return features;
}
}  // namespace

PhoneFeatures& PhoneFeatures::get() { return *installed(); }

// Destroys the previous object, so a reference kept from get() must not be used afterwards.
void PhoneFeatures::install(std::unique_ptr<PhoneFeatures> features) {
    installed() = features ? std::move(features) : std::make_unique<PhoneFeatures>();
}

}  // namespace engine
