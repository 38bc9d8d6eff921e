#include "save/save_files.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <vector>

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

/// Stands for a piece of the text, which is too long to keep for comparing.
struct Fingerprint {
    explicit Fingerprint(std::string_view piece)
        : size(piece.size()), hash(std::hash<std::string_view>{}(piece)) {}
    bool operator==(const Fingerprint&) const = default;

    std::size_t size;
    std::size_t hash;
};

bool ReadsBackAs(const Files::Path& path, const std::vector<Fingerprint>& pieces) {
    std::ifstream file(path, std::ios::binary);
    std::string piece;
    for (const Fingerprint& written : pieces) {
        piece.resize(written.size);
        if (!file.read(piece.data(), std::ssize(piece)) || Fingerprint(piece) != written)
            return false;
    }
    return file.peek() == std::ifstream::traits_type::eof();
}

Result<> WriteAndVerify(const Files::Path& temporary, const SaveEnvelope& envelope) {
    std::vector<Fingerprint> pieces;
    Result<> written = Files::WriteDurably(temporary, [&](const TextSink& file) {
        StreamEnvelope(envelope, [&](std::string_view piece) {
            pieces.emplace_back(piece);
            file(piece);
        });
    });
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

}  // namespace

Result<> WriteAtomic(const Files::Path& path, const SaveEnvelope& envelope) {
    if (Result<> valid = CheckBeforeWriting(envelope); !valid) return valid;
    const Files::Path temporary = TemporaryPath(path);
    Result<> done = Files::CreateFolders(path.parent_path());
    if (done) done = WriteAndVerify(temporary, envelope);
    if (done) done = SecureBackup(path);
    if (done) done = Files::RenameDurably(temporary, path);

    if (done) {
        knownFiles[path] = {StampOf(path), *envelope.metadata};
    } else {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return done;
}

Result<SaveEnvelope> TryReadEnvelopeFile(const Files::Path& path) {
    if (!Files::IsFile(path)) return Failure{kNoSuchFile};
    const Result<std::string> text = Files::Read(path);
    if (!text) return Failure{text.Error()};
    return EnvelopeFromJson(*text);
}

Result<LoadedEnvelope> ReadEnvelopeForLoading(const Files::Path& path) {
    return ReadInPieces(path, LoadEnvelope);
}

void RestorePrimaryFromBackup(const Files::Path& path) {
    if (const Result<> copied = Files::CopyAtomically(BackupPath(path), path); !copied) {
        Log::Warning("[GameSave] 백업에서 원본 복구 실패: {}", copied.Error());
    }
}

Result<GameSaveSlotInfo> DescribeSaveFile(const Files::Path& path) {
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
