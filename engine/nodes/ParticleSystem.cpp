/*
 * Simulates and draws one burst of particles. init fills settings_ from the property list, and
 * resetSystem then clears the counters and schedules update. Each update moves and ages the living
 * particles, drops the expired ones and emits those that have fallen due, until emission is
 * complete and no particle is left, when finish stops the updates. draw changes nothing: it
 * derives size and colour from each particle's age.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/TextureCache.h"

namespace engine {

namespace {

// Uniform in [-1, 1].
float signedUnit() { return static_cast<float>(Random::rand()) / 1073741823.5f - 1; }

float vary(float value, float variance) { return value + variance * signedUnit(); }

// readSettings mostly passes the current setting as the fallback, so the defaults in Settings hold
// for absent keys.
float number(const ValueMap& map, const char* key, float fallback) {
    const auto found = map.find(key);
    if (found == map.end()) return fallback;
    const float value = found->second.asFloat();
    // A NaN would pass through std::clamp unchanged, and converting it to int for the count is
    // undefined.
    if (std::isfinite(value)) return value;
    log("ParticleSystem: \"%s\" is not a finite number", key);
    return fallback;
}

Color4F color(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end()) return {};
    const ValueVector& channels = found->second.asValueVector();
    if (channels.size() != 4) {
        log("ParticleSystem: \"%s\" needs four numbers r, g, b, a", key);
        return {};
    }
    return {channels[0].asFloat(), channels[1].asFloat(), channels[2].asFloat(), channels[3].asFloat()};
}

Color4F mix(const Color4F& a, const Color4F& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

// A particle picture is looked for beside its list first.
std::string texturePath(const std::string& listFile, const std::string& name) {
    const std::string folder = std::filesystem::path(listFile).parent_path().string();
    // With the list "fx/star.plist" and the name "dot.png" this tries "fx/dot.png". An empty
    // folder adds no slash, which would turn the name into an absolute path.
    const std::string beside = folder.empty() ? name : folder + "/" + name;
    return FileUtils::getInstance()->isFileExist(beside) ? beside : name;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) { return createRef<ParticleSystem>(plistFile); }

bool ParticleSystem::init(const std::string& plistFile) {
    file_ = plistFile;
    const ValueMap map = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (map.empty()) {
        log("ParticleSystem: cannot read \"%s\"", plistFile.c_str());
        // init still succeeds: with a count of 0 the first update emits nothing and finishes.
        settings_.count = 0;
    } else {
        readSettings(map);
    }
    resetSystem();
    return true;
}

void ParticleSystem::readSettings(const ValueMap& map) {
    Settings& s = settings_;
    // Clamped while still a float: a huge count would not fit an int.
    s.count = static_cast<int>(
        std::clamp(number(map, "count", static_cast<float>(s.count)), 0.0f, static_cast<float>(MAX_COUNT)));
    s.duration = std::max(0.0f, number(map, "duration", s.duration));
    s.life = number(map, "life", s.life);
    s.lifeVariance = number(map, "lifeVariance", s.lifeVariance);
    s.speed = number(map, "speed", s.speed);
    s.speedVariance = number(map, "speedVariance", s.speedVariance);
    s.angle = number(map, "angle", s.angle);
    s.angleVariance = number(map, "angleVariance", s.angleVariance);
    s.positionVariance = {number(map, "positionVarianceX", 0), number(map, "positionVarianceY", 0)};
    s.gravity = {number(map, "gravityX", 0), number(map, "gravityY", 0)};
    s.startSize = number(map, "startSize", s.startSize);
    s.startSizeVariance = number(map, "startSizeVariance", s.startSizeVariance);
    // A negative value marks the end size as left out; draw then keeps each particle at its own
    // start size.
    s.endSize = number(map, "endSize", -1);
    s.startColor = color(map, "startColor");
    s.endColor = color(map, "endColor");
    if (const auto found = map.find("additive"); found != map.end()) s.additive = found->second.asBool();
    if (const auto found = map.find("texture"); found != map.end()) {
        const std::string& name = found->second.asString();
        // A refused name is not loaded, so texture_ stays empty and the check below sets the count
        // to 0.
        if (FileUtils::staysInSearchPaths(name)) {
            texture_ = TextureCache::getInstance()->addImage(texturePath(file_, name));
        } else {
            log("ParticleSystem: \"texture\" must name a file inside the asset folders");
        }
        // Without its picture the burst would show as squares: better to show nothing.
        if (!texture_) s.count = 0;
    }
}

// Also restarts a finished burst, because finish unschedules the update. Nothing is emitted here;
// the first particles come with the next update.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitted_ = 0;
    emitting_ = true;
    active_ = true;
    scheduleUpdate();
}

void ParticleSystem::emit(int howMany) {
    for (int i = 0; i < howMany; ++i) {
        Particle p;
        // The order of the draws is part of a seeded run's result: position x, y, angle, speed,
        // life, size. Braces evaluate left to right, which fixes x before y.
        p.position = {vary(0, settings_.positionVariance.x), vary(0, settings_.positionVariance.y)};
        // Degrees become radians here: 90 at speed 100 gives a velocity of about (0, 100).
        const float angle = vary(settings_.angle, settings_.angleVariance) * std::numbers::pi_v<float> / 180;
        const float speed = vary(settings_.speed, settings_.speedVariance);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        // A variance larger than the value could give a negative life; it becomes 0, and the
        // particle goes at the next update.
        p.life = std::max(0.0f, vary(settings_.life, settings_.lifeVariance));
        p.startSize = std::max(0.0f, vary(settings_.startSize, settings_.startSizeVariance));
        particles_.push_back(p);
    }
    emitted_ += howMany;
}

void ParticleSystem::update(float dt) {
    // Older particles move before new ones are emitted, so a new particle keeps age 0 and its
    // emission point until the next update.
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: at 100 upward with gravity -100 and dt 0.1 it drops to
        // 90, and the particle rises 9.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        elapsed_ += dt;
        // The share of the duration gone, kept to [0, 1] before it becomes a count.
        const float gone = settings_.duration <= 0 ? 1 : std::min(1.0f, elapsed_ / settings_.duration);
        // A running total rather than a share per frame, so fractions are not lost to rounding.
        // With count 20 and duration 2, 0.5 seconds make 5 due; if 3 are out, 2 more are emitted.
        const int due = static_cast<int>(settings_.count * gone);
        emit(due - emitted_);
        emitting_ = emitted_ < settings_.count;
    }
    if (!emitting_ && particles_.empty()) finish();
}

void ParticleSystem::finish() {
    active_ = false;
    unscheduleUpdate();
    // Must stay last: leaving the parent can release the final reference to this node.
    if (autoRemoveOnFinish_) removeFromParent();
}

void ParticleSystem::draw(const DrawContext& context) {
    QuadCommand quad;
    quad.texture = texture_.get();
    if (texture_) quad.source = {{0, 0}, texture_->getContentSize()};
    quad.blend = settings_.additive ? BlendMode::Additive : BlendMode::Normal;
    const Color4B tint(context.color, context.opacity);
    for (const Particle& p : particles_) {
        // A life of 0 counts as fully aged, which avoids dividing by zero.
        const float t = p.life > 0 ? p.age / p.life : 1;
        // From 16 to 0 over a life of 1, a particle aged 0.25 is drawn at 12.
        const float size = std::lerp(p.startSize, settings_.endSize < 0 ? p.startSize : settings_.endSize, t);
        if (size <= 0) continue;
        quad.size = {size, size};
        // Shifts by half the size so that the square is centred on the particle's position as it
        // grows or shrinks.
        quad.transform = context.transform * AffineTransform::translation(p.position - Vec2(size, size) / 2);
        quad.color = Color4B(mix(settings_.startColor, settings_.endColor, t)) * tint;
        context.renderer.drawQuad(quad);
    }
}

}  // namespace engine
