#include "core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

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
    return WriteDurably(file, [bytes](const TextSink& sink) { sink(bytes); });
}

Result<> WriteDurably(const Path& file, const TextSource& source) {
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen()) return LastSystemFailure(file);
    Result<> written;
    BackgroundFlush flush(target.Number());
    source([&](std::string_view bytes) {
        while (written && !bytes.empty()) {
            const ssize_t count = write(target.Number(), bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) written = LastSystemFailure(file);
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
            flush.Wrote(std::max<ssize_t>(count, 0));
        }
    });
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
