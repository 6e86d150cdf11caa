#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/backends.h"

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned;

/// Looping music and sound effects, by file name.
class Audio {
public:
    Audio(Mixer& mixer, Assets& assets);

    void playMusic(std::string_view name);
    bool isMusicPlaying() const { return !music_.empty(); }
    /// The name of the music that plays; empty when none does.
    const std::string& music() const { return music_; }

    EffectId playEffect(std::string_view name) { return start(name, false); }
    EffectId loopEffect(std::string_view name) { return start(name, true); }
    /// Does nothing when that effect has already ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void stopLoopingEffects();
    std::vector<std::string> loopingEffects() const;

    /// Pauses and resumes the music together with the effects that are playing.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Silences everything for good.
    void end();

    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    struct Channel {
        EffectId id = 0;
        std::string loop;  ///< the effect's name while it loops
    };

    EffectId start(std::string_view name, bool loop);
    int quietestChannel() const;
    template <class Predicate>
    void stopWhere(Predicate matches);

    Mixer& mixer_;
    Assets& assets_;
    std::array<Channel, Mixer::kChannels> channels_;
    EffectId lastId_ = 0;
    std::string music_;
    bool paused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
