#include "save/save_files.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/forked_task.h"
#include "core/log.h"
#include "save/save_paths.h"
#include "save/write_check.h"

namespace GameSaveService {
namespace {

constexpr char kNoSuchFile[] = "파일 없음";

/// Tells one version of a file from the next.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type writtenAt;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const Files::Path& path) {
    std::error_code ignored;
    return {std::filesystem::file_size(path, ignored),
            std::filesystem::last_write_time(path, ignored)};
}

struct KnownFile {
    FileStamp stamp;
    Result<GameSaveSlotInfo> description;
};

std::map<Files::Path, KnownFile> knownFiles;

/// A write done by a copy of the game, and what this copy records once it is done.
struct BackgroundWrite {
    BackgroundWrite(Files::Path file, GameSaveSlotInfo written,
                    const std::function<Result<>()>& work)
        : path(std::move(file)), description(std::move(written)), task(work) {}

    Files::Path path;
    GameSaveSlotInfo description;
    ForkedTask task;
};

std::optional<BackgroundWrite> backgroundWrite;
std::optional<Result<>> backgroundOutcome;

/// Stands for a piece of the text, which is too long to keep for comparing. Each of four lanes
/// mixes in every fourth word, so that taking it costs little next to writing the bytes, and any
/// change to the bytes changes the lane that holds them.
class Fingerprint {
public:
    explicit Fingerprint(std::string_view piece) : size_(piece.size()) {
        constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
        std::array<std::uint64_t, 4> lanes = {1, 2, 3, 4};
        std::size_t at = 0;
        for (; at + sizeof lanes <= piece.size(); at += sizeof lanes) {
            for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
                std::uint64_t word = 0;
                std::memcpy(&word, piece.data() + at + lane * sizeof word, sizeof word);
                lanes[lane] = std::rotl((lanes[lane] ^ word) * kOdd, 31);
            }
        }
        hash_ = piece.size();
        for (const std::uint64_t lane : lanes) hash_ = std::rotl((hash_ ^ lane) * kOdd, 31);
        for (; at < piece.size(); ++at)
            hash_ = (hash_ ^ static_cast<unsigned char>(piece[at])) * kOdd;
    }
    bool operator==(const Fingerprint&) const = default;
    std::size_t Size() const { return size_; }

private:
    std::size_t size_;
    std::uint64_t hash_ = 0;
};

bool ReadsBackAs(const Files::Path& path, const std::vector<Fingerprint>& pieces) {
    std::ifstream file(path, std::ios::binary);
    std::string piece;
    for (const Fingerprint& written : pieces) {
        piece.resize(written.Size());
        if (!file.read(piece.data(), std::ssize(piece)) || Fingerprint(piece) != written)
            return false;
    }
    return file.peek() == std::ifstream::traits_type::eof();
}

Result<> WriteAndVerify(const Files::Path& temporary, const SaveEnvelope& envelope) {
    // The pieces are taken as they are written, on the writer's thread, which the save waits for.
    std::vector<Fingerprint> pieces;
    Result<> written = Files::WriteDurably(
        temporary, [&envelope](const TextSink& file) { StreamEnvelope(envelope, file); },
        [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    if (!written || ReadsBackAs(temporary, pieces)) return written;
    return Failure{"임시 저장 파일 검증 실패: the bytes read back differ"};
}

bool IsKnownToBeDamaged(const Files::Path& path) {
    const auto known = knownFiles.find(path);
    return known != knownFiles.end() && !known->second.description &&
           known->second.stamp == StampOf(path);
}

/// Makes the save the backup while it stays in place itself.
Result<> SecureBackup(const Files::Path& path) {
    // A damaged save must not push out the good backup that its slot is listed from.
    if (!Files::IsFile(path) || IsKnownToBeDamaged(path)) return {};

    const Files::Path backup = BackupPath(path);
    const Files::Path secondName = TemporaryPath(backup);
    knownFiles.erase(backup);
    std::error_code error;
    std::filesystem::remove(secondName, error);
    std::filesystem::create_hard_link(path, secondName, error);
    // Not every file system has hard links.
    if (error) return Files::CopyAtomically(path, backup);
    Result<> renamed = Files::RenameDurably(secondName, backup);
    // A rename leaves both names when they were the same file already.
    std::filesystem::remove(secondName, error);
    return renamed;
}

/// Hands the file to a reader piece by piece, so that a long career is never in memory as text.
/// Fails when the file cannot be read to its end, whatever the reader made of it.
template <typename Reader>
auto ReadInPieces(const Files::Path& path, const Reader& read) -> decltype(read({})) {
    if (!Files::IsFile(path)) return Failure{kNoSuchFile};
    std::ifstream file(path, std::ios::binary);
    bool whole = static_cast<bool>(file);
    auto result = read([&](const auto& sink) {
        constexpr std::size_t kPieceBytes = 1 << 20;
        const auto piece = std::make_unique<char[]>(kPieceBytes);
        while (file.read(piece.get(), kPieceBytes) || file.gcount() > 0) {
            sink(std::string_view(piece.get(), file.gcount()));
        }
        whole = whole && file.eof() && !file.bad();
    });
    if (!whole) return Failure{fmt::format("{}: the file cannot be read", path.string())};
    return result;
}

/// Everything that a save does on the disk, and nothing that it notes in memory.
Result<> WriteFiles(const Files::Path& path, const SaveEnvelope& envelope) {
    if (Result<> valid = CheckBeforeWriting(envelope); !valid) return valid;
    const Files::Path temporary = TemporaryPath(path);
    Result<> done = Files::CreateFolders(path.parent_path());
    if (done) done = WriteAndVerify(temporary, envelope);
    if (done) done = SecureBackup(path);
    if (done) done = Files::RenameDurably(temporary, path);
    if (!done) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return done;
}

void Remember(const Files::Path& path, const GameSaveSlotInfo& description) {
    knownFiles[path] = {StampOf(path), description};
}

/// Records the background write's outcome once it has ended.
void Collect(bool wait) {
    if (!backgroundWrite) return;
    const std::optional<Result<>> outcome =
        wait ? backgroundWrite->task.Wait() : backgroundWrite->task.Poll();
    if (!outcome) return;
    if (*outcome) Remember(backgroundWrite->path, backgroundWrite->description);
    backgroundOutcome = *outcome;
    backgroundWrite.reset();
}

}  // namespace

Result<> WriteAtomic(const Files::Path& path, const SaveEnvelope& envelope) {
    AwaitBackgroundWrite();
    Result<> done = WriteFiles(path, envelope);
    if (done) Remember(path, *envelope.metadata);
    return done;
}

void StartWriteAtomic(const Files::Path& path, const GameSaveSlotInfo& description,
                      const std::function<SaveEnvelope()>& capture) {
    AwaitBackgroundWrite();
    // The copy's own list of files ends with it; this one forgets the backup that it replaces.
    knownFiles.erase(BackupPath(path));
    backgroundWrite.emplace(path, description,
                            [&path, &capture] { return WriteFiles(path, capture()); });
    Collect(false);
}

bool IsWritingInBackground() {
    Collect(false);
    return backgroundWrite.has_value();
}

void AwaitBackgroundWrite() {
    Collect(true);
}

std::optional<Result<>> TakeBackgroundOutcome() {
    Collect(false);
    return std::exchange(backgroundOutcome, std::nullopt);
}

Result<SaveEnvelope> TryReadEnvelopeFile(const Files::Path& path) {
    if (!Files::IsFile(path)) return Failure{kNoSuchFile};
    const Result<std::string> text = Files::Read(path);
    if (!text) return Failure{text.Error()};
    return EnvelopeFromJson(*text);
}

Result<LoadedEnvelope> ReadEnvelopeForLoading(const Files::Path& path) {
    AwaitBackgroundWrite();
    return ReadInPieces(path, LoadEnvelope);
}

void RestorePrimaryFromBackup(const Files::Path& path) {
    AwaitBackgroundWrite();
    if (const Result<> copied = Files::CopyAtomically(BackupPath(path), path); !copied) {
        Log::Warning("[GameSave] 백업에서 원본 복구 실패: {}", copied.Error());
    }
}

Result<GameSaveSlotInfo> DescribeSaveFile(const Files::Path& path) {
    AwaitBackgroundWrite();
    if (!Files::IsFile(path)) return Failure{kNoSuchFile};
    const FileStamp stamp = StampOf(path);
    KnownFile& known = knownFiles[path];
    if (known.stamp != stamp) {
        const Result<SaveEnvelope> envelope = ReadInPieces(path, SkimEnvelope);
        known = envelope ? KnownFile{stamp, *envelope->metadata}
                         : KnownFile{stamp, Failure{envelope.Error()}};
    }
    if (known.description) known.description->fileSizeBytes = static_cast<std::int64_t>(stamp.size);
    return known.description;
}

Failure NeitherCopyReads(std::string_view primaryError, std::string_view backupError) {
    return {fmt::format("primary: {}\nbackup: {}", primaryError, backupError)};
}

}  // namespace GameSaveService
