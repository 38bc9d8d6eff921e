#pragma once

#include <filesystem>
#include <functional>
#include <memory>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace platform {

/// Something of FFmpeg's, with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, std::function<void(T*)>>;

template <class T>
Owned<T> Own(T* object, void (*release)(T**)) {
    return {object, [release](T* owned) { release(&owned); }};
}

/// The pictures, or the sound, of a media file, frame by frame.
class StreamDecoder {
public:
    enum class Kind { Pictures, Sound };

    /// Null when the file has no such stream that can be decoded.
    static std::unique_ptr<StreamDecoder> Open(const std::filesystem::path& file, Kind kind);

    /// Null at the end, and where the file is damaged.
    Owned<AVFrame> Next();

    /// When the frame is due, in seconds from the stream's start.
    float TimeOf(const AVFrame& frame) const;

private:
    bool Feed();

    Owned<AVFormatContext> file_;
    Owned<AVCodecContext> codec_;
    Owned<AVPacket> packet_;
    int stream_ = -1;
};

}  // namespace platform
