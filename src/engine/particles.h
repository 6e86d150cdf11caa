#pragma once

#include <random>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/particle_style.h"

namespace engine {

/// An emitter described by a ".plist" file. It starts out stopped.
class Particles : public Node {
public:
    explicit Particles(std::string_view file);

    /// Begins the emission anew; the particles in flight fly on.
    void restart();
    void restartAt(Vec2 point);
    /// Ends the emission; the particles in flight live out their time.
    void stop() { emitting_ = false; }

    /// Particles move with the emitter instead of staying where they were born.
    bool grouped = false;

protected:
    void update(double seconds) override;
    void draw(DrawList& list, const Transform& world) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< where the emitter stood in the world
        Vec2 offset;
        Vec2 velocity;
        float age, life, size, rotation, spin;
        Color color;
    };

    void emit(float seconds);
    Particle bear(Vec2 birthplace);
    float pick(Spread spread);

    ParticleStyle style_;
    std::shared_ptr<Picture> picture_;
    std::vector<Particle> particles_;
    // Its own numbers, so that retouching an effect never changes what the game draws by lot.
    std::minstd_rand random_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
    float emitted_ = 0;
};

}  // namespace engine
