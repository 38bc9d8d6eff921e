/*
 * Plays a film by keeping one decoded frame ahead: next_ waits until clock_ reaches nextTime_.
 * Prepare shows the first frame at once, and Advance moves the clock by the seconds it is given,
 * not by the sound.
 */
#include "platform/video/video_player.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <utility>

#include "core/numbers.h"

namespace platform {
namespace {

/// A damaged time stamp must not hold one frame for ever.
constexpr float kLongestFrameSeconds = 2.0f;

/// The converter writes in whole vectors, and so a little beyond the last pixel.
constexpr std::size_t kSpareBytes = 64;

}  // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::Prepare(const std::filesystem::path& file) {
    auto player = std::make_unique<VideoPlayer>();
    player->decoder_ = StreamDecoder::Open(file, StreamDecoder::Kind::Pictures);
    if (!player->decoder_) return nullptr;
    player->next_ = player->decoder_->Next();
    if (!player->next_ || !player->Show(*player->TakeNext())) return nullptr;
    player->sound_ = std::make_unique<SoundTrack>(file);
    return player;
}

void VideoPlayer::Advance(float seconds) {
    sound_->TopUp();
    clock_ += seconds;
    // When several frames are due, only the last is converted and shown; the earlier ones are
    // dropped.
    Owned<AVFrame> due;
    while (next_ && nextTime_ <= clock_) due = TakeNext();
    if (due) Show(*due);
}

Owned<AVFrame> VideoPlayer::TakeNext() {
    Owned<AVFrame> taken = std::exchange(next_, decoder_->Next());
    // nextTime_ is still the taken frame's time here. If that is 1.0, a stamp of 1.04 gives 0.04
    // seconds, 9.0 gives 2 and 0.5 gives 0. After the last frame the old length stays.
    if (next_)
        frameLength_ = Clamp(decoder_->TimeOf(*next_) - nextTime_, 0.0f, kLongestFrameSeconds);
    nextTime_ += frameLength_;
    return taken;
}

bool VideoPlayer::Show(const AVFrame& frame) {
    // The call reuses the old context or frees it, so converter_ must give it up first.
    converter_ = {
        sws_getCachedContext(converter_.release(), frame.width, frame.height,
                             static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr),
        sws_freeContext};
    if (!converter_) return false;
    const int* colors = sws_getCoefficients(frame.colorspace);
    constexpr int kUnchanged = 1 << 16;
    // Brightness 0 and the two factors of 1.0, in 16.16 fixed point, change nothing; only the
    // range is converted, to full.
    sws_setColorspaceDetails(converter_.get(), colors, frame.color_range == AVCOL_RANGE_JPEG,
                             colors, 1, 0, kUnchanged, kUnchanged);

    Bitmap bitmap{frame.width, frame.height};
    // Texture::Replace cuts the spare bytes off again.
    bitmap.rgba.resize(std::size_t{4} * frame.width * frame.height + kSpareBytes);
    std::uint8_t* const planes[4] = {bitmap.rgba.data()};
    const int rowBytes[4] = {4 * frame.width};
    sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes, rowBytes);
    picture_->Replace(std::move(bitmap));
    return true;
}

}  // namespace platform
