/*
 * Turns file names into paths for the mixer and keeps a record per channel of which effect it was
 * last given. Starting an effect picks a channel and hands out a fresh id; the stop methods search
 * the records, so an id whose channel has been reused matches nothing. A file that the mixer
 * refuses is reported to the assets instead.
 */
#include "engine/audio.h"

#include <tuple>

#include "engine/engine.h"

namespace engine {
namespace {

float validVolume(float volume) {
    // NaN fails this comparison too and so becomes silence.
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

}  // namespace

Audio::Audio(Mixer& mixer, Assets& assets) : mixer_(mixer), assets_(assets) {}

// What is traced is what the mixer took, whatever the volume.
void Audio::playMusic(std::string_view name) {
    music_ = name;
    if (!mixer_.playMusic(assets_.path(name))) return assets_.reportUnusable(name);
    trace("music", name);
}

EffectId Audio::start(std::string_view name, bool loop) {
    const int channel = quietestChannel();
    if (!mixer_.playEffect(channel, assets_.path(name), loop)) {
        assets_.reportUnusable(name);
        return 0;
    }
    trace("sound", name);
    // Counting up before use keeps 0 free to mean no effect. The name is stored only for a loop,
    // so an empty one marks an effect that plays once.
    channels_[channel] = {++lastId_, std::string(loop ? name : "")};
    return lastId_;
}

// A free channel, or else the one with the oldest effect that does not loop.
int Audio::quietestChannel() const {
    const auto claim = [this](int channel) {
        // Tuples compare from the left and false sorts first: (false, true, 7) gives way before
        // (false, true, 9), and both before (true, true, 2). Only when every channel loops does a
        // loop give way.
        return std::tuple(!channels_[channel].loop.empty(), mixer_.isPlaying(channel),
                          channels_[channel].id);
    };
    int best = 0;
    for (int channel = 1; channel < Mixer::kChannels; ++channel) {
        if (claim(channel) < claim(best)) best = channel;
    }
    return best;
}

template <class Predicate>
void Audio::stopWhere(Predicate matches) {
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
        // An effect that ended by itself keeps its id here until its channel is stopped or reused.
        if (channels_[channel].id == 0 || !matches(channels_[channel])) continue;
        mixer_.stop(channel);
        channels_[channel] = {};
    }
}

void Audio::stopEffect(EffectId id) {
    stopWhere([id](const Channel& channel) { return channel.id == id; });
}

void Audio::stopAllEffects() {
    stopWhere([](const Channel&) { return true; });
}

void Audio::stopLoopingEffects() {
    stopWhere([](const Channel& channel) { return !channel.loop.empty(); });
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> names;
    for (const Channel& channel : channels_) {
        if (!channel.loop.empty()) names.push_back(channel.loop);
    }
    return names;
}

void Audio::pause() {
    paused_ = true;
    mixer_.setPaused(true);
}

void Audio::resume() {
    paused_ = false;
    mixer_.setPaused(false);
}

void Audio::end() {
    stopAllEffects();
    mixer_.stopMusic();
    music_.clear();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = validVolume(volume);
    mixer_.setVolumes(musicVolume_, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = validVolume(volume);
    mixer_.setVolumes(musicVolume_, effectsVolume_);
}

}  // namespace engine
