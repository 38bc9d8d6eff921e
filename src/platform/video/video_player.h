#pragma once

#include <filesystem>
#include <memory>

#include "platform/texture.h"
#include "platform/video/sound_track.h"
#include "platform/video/stream_decoder.h"

struct SwsContext;

namespace platform {

/// Plays a video file once, into a picture. Destroying the player stops the sound.
class VideoPlayer {
public:
    /// Ready, with the first frame in its picture; null when the file gives no such frame.
    static std::unique_ptr<VideoPlayer> Prepare(const std::filesystem::path& file);

    const std::shared_ptr<Texture>& Picture() const { return picture_; }

    /// Plays on. Frames that have come too late are dropped.
    void Advance(float seconds);

    bool IsPlaying() const { return next_ || clock_ < nextTime_; }

private:
    Owned<AVFrame> TakeNext();
    bool Show(const AVFrame& frame);

    std::unique_ptr<StreamDecoder> decoder_;
    std::unique_ptr<SoundTrack> sound_;
    Owned<SwsContext> converter_;
    std::shared_ptr<Texture> picture_ = std::make_shared<Texture>(Bitmap{});
    Owned<AVFrame> next_;
    float nextTime_ = 0.0f;  ///< After the last frame, when the video ends.
    float frameLength_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace platform
