#pragma once

#include "engine/backends.h"

// Back ends without devices: a game runs on them as fast as it can and the same way every time.
namespace engine::null {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Size frameSize) : frameSize_(frameSize) {}

    Size frameSize() const override { return frameSize_; }
    std::unique_ptr<Texture> loadPicture(const std::filesystem::path&, Size size) override;
    std::unique_ptr<Texture> renderText(const std::filesystem::path& font, const std::string& text,
                                        const TextStyle& style) override;
    std::unique_ptr<Texture> createTarget(Size size) override;
    void drawInto(Texture&, std::span<const Quad>) override {}
    void drawFrame(Size, std::span<const Quad>) override {}
    Image readFrame() override { return {}; }
    void present() override {}

private:
    Size frameSize_;
};

/// Plays nothing, but notices a file that is not there.
class NullMixer : public Mixer {
public:
    bool playMusic(const std::filesystem::path& file) override;
    bool playEffect(int, const std::filesystem::path& file, bool) override;
    bool isPlaying(int) const override { return false; }
    void stop(int) override {}
    void stopMusic() override {}
    void setPaused(bool) override {}
    void setVolumes(float, float) override {}
};

/// Reads a clock that its owner winds, and traces message boxes and addresses.
class NullPlatform : public Platform {
public:
    explicit NullPlatform(const double& clockSeconds) : clockSeconds_(clockSeconds) {}

    std::int64_t nowMilliseconds() const override { return std::llround(clockSeconds_ * 1000); }
    void showMessageBox(const std::string& message, const std::string& title) override;
    void openUrl(const std::string& url) override;

private:
    const double& clockSeconds_;
};

Backends makeBackends(Size frameSize, const double& clockSeconds);

}  // namespace engine::null
