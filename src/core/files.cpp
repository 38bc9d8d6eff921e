#include "core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Files {
namespace {

Path chosenDataFolder;

class Descriptor {
public:
    Descriptor(const Path& path, int flags)
        : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

/// Starts the disk on what has been written so far, so that it works while the rest is made, and
/// the closing fsync has little left to wait for. Only a hint: the fsync stays what makes it safe.
class BackgroundFlush {
public:
    explicit BackgroundFlush(int descriptor) : descriptor_(descriptor) {}

    void Wrote(std::size_t bytes) {
        constexpr off_t kStepBytes = 8 << 20;
        written_ += static_cast<off_t>(bytes);
        if (written_ - flushed_ < kStepBytes) return;
#ifdef __linux__
        sync_file_range(descriptor_, flushed_, written_ - flushed_, SYNC_FILE_RANGE_WRITE);
#endif
        flushed_ = written_;
    }

private:
    int descriptor_;
    off_t written_ = 0;
    off_t flushed_ = 0;
};

Result<> Outcome(const Path& path, std::error_code error) {
    if (!error) return {};
    return Failure{fmt::format("{}: {}", path.string(), error.message())};
}

Failure LastSystemFailure(const Path& path) {
    return {Outcome(path, {errno, std::generic_category()}).Error()};
}

/// Writes all the bytes, or fails with the first error.
Result<> WriteAll(const Path& file, int descriptor, BackgroundFlush& flush,
                  std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return LastSystemFailure(file);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
        flush.Wrote(std::max<ssize_t>(count, 0));
    }
    return {};
}

/// Gathers the bytes into pieces and hands each full one to a thread of its own that writes it, so
/// that the kernel copies one piece while the next is made. The pieces are few and used again, so a
/// long file never waits in memory whole. The thread touches nothing but the pieces, the file and
/// what `watch` touches, and it has ended when `Finish` returns or the writer is destroyed. Where
/// no thread can be started, the pieces are written as they fill.
class HandedOnWrite {
public:
    HandedOnWrite(const Path& file, int descriptor, const TextSink& watch)
        : file_(file), descriptor_(descriptor), watch_(watch), flush_(descriptor) {
        free_.resize(kPieces);
        for (std::string& piece : free_) piece.reserve(kPieceBytes);
        filling_ = TakeFreePiece();
        try {
            thread_ = std::thread([this] { WriteHandedPieces(); });
        } catch (const std::system_error&) {
        }
    }
    ~HandedOnWrite() { Close(); }
    HandedOnWrite(const HandedOnWrite&) = delete;
    HandedOnWrite& operator=(const HandedOnWrite&) = delete;

    void Append(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t taken = std::min(bytes.size(), kPieceBytes - filling_.size());
            filling_.append(bytes.substr(0, taken));
            bytes.remove_prefix(taken);
            if (filling_.size() == kPieceBytes) HandOn();
        }
    }

    /// Writes what is left and waits for the thread: the first failure, if any.
    Result<> Finish() {
        if (!filling_.empty()) HandOn();
        Close();
        return std::move(written_);
    }

private:
    static constexpr std::size_t kPieceBytes = 1 << 20;
    static constexpr std::size_t kPieces = 4;

    std::string TakeFreePiece() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !free_.empty(); });
        std::string piece = std::move(free_.back());
        free_.pop_back();
        return piece;
    }

    void HandOn() {
        if (!thread_.joinable()) return Take(filling_);
        {
            const std::lock_guard lock(mutex_);
            full_.push_back(std::move(filling_));
        }
        changed_.notify_all();
        filling_ = TakeFreePiece();
    }

    void Close() {
        if (!thread_.joinable()) return;
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    /// Writes the piece and empties it. After a failure, the rest is only taken and dropped.
    void Take(std::string& piece) {
        try {
            if (written_) written_ = WriteAll(file_, descriptor_, flush_, piece);
            if (written_ && watch_) watch_(piece);
        } catch (const std::exception& error) {
            // On the thread, whatever unwinds past here would end the game.
            written_ = Failure{fmt::format("{}: {}", file_.string(), error.what())};
        }
        piece.clear();
    }

    /// The thread's own work.
    void WriteHandedPieces() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return closed_ || !full_.empty(); });
            if (full_.empty()) return;
            std::string piece = std::move(full_.front());
            full_.pop_front();
            lock.unlock();
            Take(piece);
            lock.lock();
            free_.push_back(std::move(piece));
            changed_.notify_all();
        }
    }

    const Path& file_;
    int descriptor_;
    const TextSink& watch_;
    /// Only the thread uses these two, until it has ended.
    BackgroundFlush flush_;
    Result<> written_;

    std::string filling_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> free_;
    std::deque<std::string> full_;
    bool closed_ = false;
    std::thread thread_;
};

Path AbsolutePathIn(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && Path(value).is_absolute() ? Path(value) : Path();
}

}  // namespace

Path DataFolder() {
    if (!chosenDataFolder.empty()) return chosenDataFolder;
    const Path dataHome = AbsolutePathIn("XDG_DATA_HOME");
    return (dataHome.empty() ? AbsolutePathIn("HOME") / ".local/share" : dataHome) / "Pennantry";
}

void UseDataFolder(Path folder) {
    chosenDataFolder = std::move(folder);
}

bool IsFile(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Result<> CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return Outcome(folder, error);
}

std::vector<Path> List(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const Path& path = entry->path();
        if (path.native().ends_with(suffix) && IsFile(path)) files.push_back(path);
    }
    std::ranges::sort(files);
    return files;
}

Result<std::string> Read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Failure{Outcome(file, error).Error()};
    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) return LastSystemFailure(file);

    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(source.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return LastSystemFailure(file);
        filled += std::max<ssize_t>(count, 0);
    }
    bytes.resize(filled);
    return bytes;
}

Result<> WriteDurably(const Path& file, std::string_view bytes) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen()) return LastSystemFailure(file);
    BackgroundFlush flush(target.Number());
    if (Result<> written = WriteAll(file, target.Number(), flush, bytes); !written) return written;
    if (fsync(target.Number()) != 0) return LastSystemFailure(file);
    return {};
}

Result<> WriteDurably(const Path& file, const TextSource& source, const TextSink& watch) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen()) return LastSystemFailure(file);
    Result<> written;
    {
        HandedOnWrite writer(file, target.Number(), watch);
        source([&writer](std::string_view bytes) { writer.Append(bytes); });
        written = writer.Finish();
    }
    if (!written) return written;
    if (fsync(target.Number()) != 0) return LastSystemFailure(file);
    return {};
}

Result<> RenameDurably(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return LastSystemFailure(to);
    // The new name lives in the folder. Some file systems cannot flush one, and say so by EINVAL.
    const Descriptor folder(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || (fsync(folder.Number()) != 0 && errno != EINVAL)) {
        return LastSystemFailure(to);
    }
    return {};
}

Result<> WriteAtomically(const Path& file, std::string_view bytes) {
    const Path temporary = file.native() + ".tmp";
    if (Result<> written = WriteDurably(temporary, bytes); !written) {
        unlink(temporary.c_str());
        return written;
    }
    return RenameDurably(temporary, file);
}

Result<> CopyAtomically(const Path& from, const Path& to) {
    const Result<std::string> bytes = Read(from);
    return bytes ? WriteAtomically(to, *bytes) : Failure{bytes.Error()};
}

Result<> Remove(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return Outcome(file, error);
}

}  // namespace Files
