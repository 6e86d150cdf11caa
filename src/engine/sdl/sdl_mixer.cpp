/*
 * Plays one piece of music and a set of numbered effect channels through SDL_mixer. Music is
 * loaded anew at each request, while effects are decoded once and kept by path until the mixer
 * goes. If the audio device does not open, makeMixer hands out a silent mixer instead.
 */
#include <SDL_mixer.h>

#include <map>

#include "engine/log.h"
#include "engine/null/null_backends.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/sdl_backends.h"

namespace engine::sdl {
namespace {

constexpr int kEveryChannel = -1;
constexpr int kEndlessly = -1;

// Scales 0 to 1 onto SDL_mixer's 0 to 128, so 0.3 becomes 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlMixer : public Mixer {
public:
    // Reads audio_, which is declared before open_ and so is already initialised here.
    SdlMixer() : open_(audio_.isUp() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        if (open_) Mix_AllocateChannels(kChannels);
    }

    ~SdlMixer() override {
        // Music and chunks are freed while the device is still open; as members they would
        // otherwise outlive Mix_CloseAudio. The audio subsystem goes down last, with audio_.
        music_.reset();
        effects_.clear();
        if (open_) Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return open_; }

    bool playMusic(const std::filesystem::path& file) override {
        SDL_RWops* stream = openAsset(file, kLargestSound);
        // The new piece is loaded before the old one is freed. A failed load leaves no music at
        // all.
        music_.reset(stream ? Mix_LoadMUS_RW(stream, 1) : nullptr);
        return music_ && Mix_PlayMusic(music_.get(), kEndlessly) == 0;
    }

    bool playEffect(int channel, const std::filesystem::path& file, bool loop) override {
        // A file that failed to load keeps its null entry, so later calls return false without
        // reading it again.
        const auto [entry, isNew] = effects_.try_emplace(file);
        SDL_RWops* stream = isNew ? openAsset(file, kLargestSound) : nullptr;
        if (stream) entry->second.reset(Mix_LoadWAV_RW(stream, 1));
        // The count is of repeats, so 0 plays the effect once.
        return entry->second &&
               Mix_PlayChannel(channel, entry->second.get(), loop ? kEndlessly : 0) >= 0;
    }

    bool isPlaying(int channel) const override { return Mix_Playing(channel) != 0; }
    void stop(int channel) override { Mix_HaltChannel(channel); }
    void stopMusic() override { Mix_HaltMusic(); }

    void setPaused(bool paused) override {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
    }

    void setVolumes(float music, float effects) override {
        Mix_VolumeMusic(mixerVolume(music));
        Mix_Volume(kEveryChannel, mixerVolume(effects));
    }

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace

std::unique_ptr<Mixer> makeMixer() {
    auto mixer = std::make_unique<SdlMixer>();
    if (mixer->isOpen()) return mixer;
    logWarning("no audio device; playing silently");
    return std::make_unique<null::NullMixer>();
}

}  // namespace engine::sdl
