#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/video/stream_decoder.h"

struct SwrContext;

namespace platform {

/// Plays a media file's sound for as long as it lives. Without sound or a speaker it is silent.
class SoundTrack {
public:
    explicit SoundTrack(const std::filesystem::path& file);
    SoundTrack(const SoundTrack&) = delete;
    SoundTrack& operator=(const SoundTrack&) = delete;
    ~SoundTrack();

    /// Keeps the speaker supplied; call it every frame.
    void TopUp();

private:
    std::unique_ptr<StreamDecoder> decoder_;
    Owned<SwrContext> resampler_;
    bool audioStarted_ = false;
    std::uint32_t speaker_ = 0;
};

}  // namespace platform
