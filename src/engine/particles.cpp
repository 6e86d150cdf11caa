/*
 * Simulates and draws the particles of one emitter. Each update first lets emit create what is
 * due, then moves and ages all particles and drops the expired ones; draw only reads what is left.
 * Stopping or restarting touches the emission alone, never the particles in flight.
 */
#include "engine/particles.h"

#include "engine/engine.h"

namespace engine {

Particles::Particles(std::string_view file) : random_(randomEngine()()) {
    if (auto style = readParticleStyle(assets().path(file))) {
        style_ = std::move(*style);
        picture_ = assets().picture(style_.texture);
    } else {
        // The style keeps its default emission rate of 0, so even after a restart no particle is
        // born, and neither the empty colour list nor the null picture is used.
        assets().reportUnusable(file);
    }
}

void Particles::restart() {
    emitting_ = true;
    elapsed_ = owed_ = emitted_ = 0;
}

void Particles::restartAt(Vec2 point) {
    position = point;
    restart();
}

void Particles::update(double seconds) {
    const auto time = static_cast<float>(seconds);
    if (emitting_) emit(time);
    // Exponential decay makes the slowing independent of the frame rate: two half steps multiply
    // to one whole step.
    const float slowing = std::exp(-std::max(style_.drag, 0.f) * time);
    for (Particle& particle : particles_) {
        particle.age += time;
        particle.velocity = (particle.velocity + style_.gravity * time) * slowing;
        particle.offset += particle.velocity * time;
        particle.rotation += particle.spin * time;
    }
    // Also removes particles born with a life of 0 or less, so draw can divide by life.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
}

void Particles::emit(float seconds) {
    // A burst counts only its own particles, or one that follows another would fizzle.
    const float counted = std::min(static_cast<float>(particles_.size()), emitted_);
    // The fraction carries over: at 50 per second and 60 frames, 0.83 is owed after one frame and
    // 1.67 after two, which bears one and keeps 0.67. The cap stops a debt from piling up while
    // there is no room.
    owed_ = std::min(owed_ + style_.emissionRate * seconds, style_.maxParticles - counted);
    const Vec2 birthplace = toWorld().origin;
    while (owed_ >= 1) {
        particles_.push_back(bear(birthplace));
        owed_ -= 1;
        emitted_ += 1;
    }
    elapsed_ += seconds;
    // Checked after the births, so a duration of 0 still emits for one update.
    if (style_.duration >= 0 && elapsed_ >= style_.duration) stop();
}

Particles::Particle Particles::bear(Vec2 birthplace) {
    const Vec2 heading = Transform::turn(-pick(style_.angle)).step({1, 0});
    return {.birthplace = birthplace,
            .offset = {pick({0, style_.spread.x}), pick({0, style_.spread.y})},
            .velocity = heading * pick(style_.speed),
            .age = 0,
            .life = pick(style_.life),
            .size = std::max(pick(style_.startSize), 0.f),
            .rotation = pick(style_.rotation),
            .spin = pick(style_.spin),
            .color = style_.colors[random_() % style_.colors.size()]};
}

float Particles::pick(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution(-1.f, 1.f)(random_);
}

void Particles::draw(DrawList& list, const Transform& world) {
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const float endSize = style_.endSize < 0 ? particle.size : style_.endSize;
        const float width = std::lerp(particle.size, endSize, share);
        // Squaring the share delays the fade: from 1 to 0, a particle at half its life still has
        // 0.75.
        const float alpha = std::lerp(style_.startOpacity, style_.endOpacity, share * share) *
                            static_cast<float>(opacity);
        const Paint look{particle.color, std::clamp(static_cast<int>(alpha), 0, kOpaque),
                         style_.additive ? Blend::Add : Blend::Normal, globalZ};
        const Transform emitter{world.across, world.up,
                                grouped ? world.origin : particle.birthplace};
        // Applied from right to left: centre the picture, scale it to the width, turn it, shift
        // it, then place it at the emitter.
        const Transform placing = emitter * Transform::shift(particle.offset) *
                                  Transform::turn(particle.rotation) *
                                  Transform::stretch(width / picture_->size().width) *
                                  Transform::shift(-picture_->size().center());
        if (list.shows(placing, picture_->size(), look.opacity)) {
            list.addTexture(picture_->texture(), placing, look);
        }
    }
}

}  // namespace engine
