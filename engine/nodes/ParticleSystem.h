#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/media/Texture.h"

namespace engine {

// A short burst of particles read from a property list of our own keys (a dictionary;
// every key may be left out):
//   "texture"        string  picture of one particle, beside the list or by its own
//                            name; none: solid squares
//   "count"          int     particles in the burst (default 20, at most MAX_COUNT)
//   "duration"       real    seconds over which they are emitted; 0: all at once
//   "life", "lifeVariance"            real  seconds each particle lives (default 1, 0)
//   "speed", "speedVariance"          real  points per second at emission (100, 0)
//   "angle", "angleVariance"          real  degrees, 0 right, 90 up (90, 180)
//   "positionVarianceX", "positionVarianceY"  real  emission area about the position (0)
//   "gravityX", "gravityY"            real  points per second squared (0, 0)
//   "startSize", "startSizeVariance", "endSize"  real  points (16, 0, start size)
//   "startColor", "endColor"          array of four reals r, g, b, a from 0 to 1 (white)
//   "additive"       bool    add light instead of covering (false)
// A number that is not finite counts as left out. A variance v draws uniformly from value - v to value + v.
// Particles live in the system's own space. Random draws go through engine::Random, so a seeded run repeats.
class ParticleSystem : public Node {
public:
    static constexpr int MAX_COUNT = 1000;

    // A file that cannot be read gives an empty burst (logged) that finishes at once.
    static ParticleSystem* create(const std::string& plistFile);
    bool init(const std::string& plistFile);

    const char* getClassName() const override { return "ParticleSystem"; }

    // Starts the burst again from nothing.
    void resetSystem();
    // Emitting or with particles alive.
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    // Leave the parent once the burst is over.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    Texture* getTexture() const { return texture_.get(); }

    void update(float dt) override;
    void draw(const DrawContext& context) override;

private:
    struct Settings {
        int count = 20;
        float duration = 0;
        float life = 1, lifeVariance = 0;
        float speed = 100, speedVariance = 0;
        float angle = 90, angleVariance = 180;
        Vec2 positionVariance;
        Vec2 gravity;
        float startSize = 16, startSizeVariance = 0, endSize = -1;
        Color4F startColor, endColor;
        bool additive = false;
    };
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
        float startSize = 0;
    };

    void readSettings(const ValueMap& map);
    void emit(int howMany);
    void finish();

    Settings settings_;
    std::string file_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    int emitted_ = 0;
    bool emitting_ = true;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
