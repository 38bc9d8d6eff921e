#include "core/json_reader.h"

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace Json {
namespace detail {
namespace {

/// Converts as a JSON value's `to_number` does, without making one for the common cases.
template <typename Number>
bool ReadNumber(const Scalar& in, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (in.kind == Scalar::Kind::Double) return value = static_cast<Number>(in.real), true;
        if (in.kind == Scalar::Kind::Int64) return value = static_cast<Number>(in.int64), true;
    } else {
        if (in.kind == Scalar::Kind::Int64) {
            if (!std::in_range<Number>(in.int64)) return false;
            return value = static_cast<Number>(in.int64), true;
        }
    }
    boost::json::error_code error;
    const auto number = in.AsValue().to_number<Number>(error);
    if (!error) value = number;
    return !error;
}

template <typename Word>
bool SameWordAt(std::string_view name, std::string_view key, std::size_t at) {
    Word named = 0;
    Word given = 0;
    std::memcpy(&named, name.data() + at, sizeof named);
    std::memcpy(&given, key.data() + at, sizeof given);
    return named == given;
}

/// Whether the key is the field's name. A save has millions of keys, nearly all of them a few
/// letters long, so they are compared a word at a time rather than by a call: the first word and
/// the one that ends the text, overlapping it, cover any length up to twice a word.
bool IsNamed(std::string_view name, std::string_view key) {
    const std::size_t size = name.size();
    if (size != key.size()) return false;
    if (size >= sizeof(std::uint64_t)) {
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t)) {
            if (!SameWordAt<std::uint64_t>(name, key, at)) return false;
        }
        return SameWordAt<std::uint64_t>(name, key, size - sizeof(std::uint64_t));
    }
    if (size >= sizeof(std::uint32_t)) {
        return SameWordAt<std::uint32_t>(name, key, 0) &&
               SameWordAt<std::uint32_t>(name, key, size - sizeof(std::uint32_t));
    }
    if (size >= sizeof(std::uint16_t)) {
        return SameWordAt<std::uint16_t>(name, key, 0) &&
               SameWordAt<std::uint16_t>(name, key, size - sizeof(std::uint16_t));
    }
    return size == 0 || name[0] == key[0];
}

/// A record or list that is being filled.
struct Frame {
    /// The record, or the list that a list's items are gathered in.
    void* object = nullptr;
    const FieldTable* fields = nullptr;
    const ListOps* items = nullptr;
    /// The list that the gathered items go to.
    void* list = nullptr;
    /// The field after the last one met, where the next key is looked for first.
    std::size_t next = 0;
    /// The field whose value comes next, or null after a key that the record does not have.
    const FieldOps* field = nullptr;
};

struct Slot {
    void* target = nullptr;
    const TypeOps* ops = nullptr;
};

/// A list of the reading's that items of one type are gathered in.
struct Gathering {
    explicit Gathering(const ListOps& ops) : ops(&ops), list(ops.make(), ops.discard) {}

    const ListOps* ops;
    std::unique_ptr<void, void (*)(void*)> list;
};

}  // namespace

class Reading {
public:
    Reading(void* root, const TypeOps& ops) : root_{root, &ops} {}

    void PushFrame(const Frame& frame) { frames_.push_back(frame); }

    void PushList(void* list, const ListOps& items) {
        // Lists inside each other are gathered apart, so each depth has lists of its own.
        if (gatherings_.size() == listDepth_) gatherings_.emplace_back();
        std::vector<Gathering>& here = gatherings_[listDepth_++];
        auto gathering = std::ranges::find(here, &items, &Gathering::ops);
        if (gathering == here.end()) gathering = here.emplace(here.end(), items);
        frames_.push_back({.object = gathering->list.get(), .items = &items, .list = list});
    }

    bool TakeValue(const Scalar& in) {
        if (Passing()) return true;
        const Slot slot = Next(in.IsNull());
        if (!slot.target) return true;
        if (frames_.empty() && in.IsNull()) {
            nullDocument_ = true;
        } else if (!slot.ops->scalar(slot.target, in)) {
            Fail();
        }
        return true;
    }

    bool BeginContainer(bool (*const TypeOps::*begin)(void*, Reading&)) {
        if (Passing()) return ++skipped_, true;
        const Slot slot = Next(false);
        if (!slot.target) {
            skipped_ = 1;
        } else if (!(slot.ops->*begin)(slot.target, *this)) {
            Fail();
        }
        return true;
    }

    bool EndContainer() {
        if (skipped_ > 0) {
            --skipped_;
        } else if (!failed_) {
            const Frame& ended = frames_.back();
            if (ended.items) {
                ended.items->place(ended.object, ended.list);
                --listDepth_;
            } else if (ended.fields->settle) {
                ended.fields->settle(ended.object);
            }
            frames_.pop_back();
        }
        return true;
    }

    bool TextPiece(std::string_view piece, bool last) {
        if (!inText_) StartText();
        if (text_.text) {
            // A text that comes in pieces is gathered first, so that it takes one block of its own
            // size rather than one for each piece. The text is empty until it is whole.
            if (last && gathered_.empty()) {
                text_.text->append(piece);
            } else {
                gathered_.append(piece);
                if (last) TakeGathered();
            }
        } else if (text_.sink && !piece.empty()) {
            (*text_.sink)(piece);
        }
        if (last) inText_ = false;
        return true;
    }

    bool KeyPiece(std::string_view piece, bool last) {
        if (Passing()) return true;
        if (!last) return key_.append(piece), true;
        if (!key_.empty()) {
            key_.append(piece);
            piece = key_;
        }
        frames_.back().field = Find(frames_.back(), piece);
        key_.clear();
        return true;
    }

    Result<> Outcome() const {
        if (nullDocument_) return Failure{std::string(kNullDocument)};
        if (!failed_) return {};
        return Failure{path_.empty() ? "the document has the wrong type"
                                     : "wrong type at " + path_};
    }

private:
    /// Whether what comes now is only checked for syntax.
    bool Passing() const { return failed_ || skipped_ > 0; }

    /// Where the value that starts now belongs. No target means it is skipped.
    Slot Next(bool isNull) {
        if (frames_.empty()) return root_;
        Frame& top = frames_.back();
        if (top.fields)
            return top.field ? Slot{top.field->locate(top.object), top.field->ops} : Slot{};
        if (isNull) return {};
        return {top.items->add(top.object), &top.items->item()};
    }

    static const FieldOps* Find(Frame& frame, std::string_view key) {
        const FieldTable& table = *frame.fields;
        if (frame.next < table.count && IsNamed(table.fields[frame.next].name, key)) {
            return &table.fields[frame.next++];
        }
        for (std::size_t index = 0; index < table.count; ++index) {
            if (!IsNamed(table.fields[index].name, key)) continue;
            frame.next = index + 1;
            return &table.fields[index];
        }
        return nullptr;
    }

    void StartText() {
        inText_ = true;
        text_ = {};
        if (Passing()) return;
        const Slot slot = Next(false);
        if (slot.target && !slot.ops->text(slot.target, text_)) Fail();
    }

    /// Ends a text that came in pieces.
    void TakeGathered() {
        text_.text->append(gathered_);
        gathered_.clear();
        // Kept for the next text, unless this one was far longer than most.
        constexpr std::size_t kLongestKept = 1 << 16;
        if (gathered_.capacity() > kLongestKept) gathered_ = {};
    }

    /// Names the fields that lead to the refused value, and lets the rest of the text through.
    void Fail() {
        for (const Frame& frame : frames_) {
            if (!frame.fields || !frame.field) continue;
            if (!path_.empty()) path_ += '.';
            path_ += frame.field->name;
        }
        failed_ = true;
        text_ = {};
    }

    Slot root_;
    std::vector<Frame> frames_;
    /// For each depth of lists inside lists, those that items were gathered in there.
    std::vector<std::vector<Gathering>> gatherings_;
    std::size_t listDepth_ = 0;
    /// How deep the parser is inside a value that is skipped.
    int skipped_ = 0;
    bool failed_ = false;
    bool nullDocument_ = false;
    std::string path_;
    std::string key_;
    bool inText_ = false;
    TextDestination text_;
    std::string gathered_;
};

void BeginRecord(Reading& reading, void* record, const FieldTable& fields) {
    reading.PushFrame({.object = record, .fields = &fields});
}

void BeginList(Reading& reading, void* list, const ListOps& items) {
    reading.PushList(list, items);
}

namespace {

/// Hands the parser's events to a reading.
struct Handler {
    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return reading.BeginContainer(&TypeOps::object); }
    bool on_object_end(std::size_t, Error&) { return reading.EndContainer(); }
    bool on_array_begin(Error&) { return reading.BeginContainer(&TypeOps::array); }
    bool on_array_end(std::size_t, Error&) { return reading.EndContainer(); }
    bool on_key_part(Text piece, std::size_t, Error&) { return reading.KeyPiece(piece, false); }
    bool on_key(Text piece, std::size_t, Error&) { return reading.KeyPiece(piece, true); }
    bool on_string_part(Text piece, std::size_t, Error&) { return reading.TextPiece(piece, false); }
    bool on_string(Text piece, std::size_t, Error&) { return reading.TextPiece(piece, true); }
    bool on_number_part(Text, Error&) { return true; }
    bool on_int64(std::int64_t value, Text, Error&) { return reading.TakeValue(Scalar(value)); }
    bool on_uint64(std::uint64_t value, Text, Error&) { return reading.TakeValue(Scalar(value)); }
    bool on_double(double value, Text, Error&) { return reading.TakeValue(Scalar(value)); }
    bool on_bool(bool value, Error&) { return reading.TakeValue(Scalar(value)); }
    bool on_null(Error&) { return reading.TakeValue(Scalar()); }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    Reading& reading;
};

}  // namespace

/// The reading, its parser, and what has been seen of the text.
struct ReaderState {
    ReaderState(void* record, const TypeOps& ops) : reading(record, ops), parser({}, reading) {}

    /// Hands the text on in pieces that end between characters. The parser accepts a piece that
    /// ends inside one, but when the text goes on for more than its buffer without an escape, it
    /// fails an assertion on taking it up again.
    void Feed(std::string_view text) {
        if (!first) {
            const std::size_t start = text.find_first_not_of(" \t\r\n");
            if (start != std::string_view::npos) first = text[start];
        }
        if (!split.empty()) {
            const std::size_t taken =
                std::min(text.size(), CharacterLength(split[0]) - split.size());
            split.append(text.substr(0, taken));
            text.remove_prefix(taken);
            if (split.size() < CharacterLength(split[0]) && text.empty()) return;
            Parse(std::exchange(split, {}));
        }
        const std::size_t whole = text.size() - SplitCharacterAtEnd(text);
        Parse(text.substr(0, whole));
        split = text.substr(whole);
    }

    /// Ends the text, with a character that it may have cut short.
    void End() {
        Parse(std::exchange(split, {}));
        if (!error) parser.write_some(false, nullptr, 0, error);
    }

    void Parse(std::string_view text) {
        if (error || text.empty()) return;
        const std::size_t used = parser.write_some(true, text.data(), text.size(), error);
        if (!error && used < text.size()) error = boost::json::error::extra_data;
    }

    /// The bytes that a character of UTF-8 takes, by its first byte; 1 for a byte that cannot
    /// start one.
    static std::size_t CharacterLength(char first) {
        const auto byte = static_cast<unsigned char>(first);
        if (byte >= 0xF0 && byte <= 0xF7) return 4;
        if (byte >= 0xE0) return byte <= 0xEF ? 3 : 1;
        return byte >= 0xC0 ? 2 : 1;
    }

    /// How many bytes at the end of the text begin a character that the text does not finish.
    static std::size_t SplitCharacterAtEnd(std::string_view text) {
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
            const auto byte = static_cast<unsigned char>(text[text.size() - back]);
            if ((byte & 0xC0) == 0x80) continue;
            return CharacterLength(static_cast<char>(byte)) > back ? back : 0;
        }
        return 0;
    }

    Reading reading;
    boost::json::basic_parser<Handler> parser;
    boost::json::error_code error;
    /// The start of the text, kept until it is long enough to tell whether it has a byte order
    /// mark.
    std::string head;
    bool started = false;
    char first = 0;
    /// The start of a character that the last piece cut short.
    std::string split;
};

}  // namespace detail

RecordReader::RecordReader(void* record, const detail::TypeOps& ops)
    : state_(std::make_unique<detail::ReaderState>(record, ops)) {}

RecordReader::~RecordReader() = default;

void RecordReader::Write(std::string_view piece) {
    detail::ReaderState& state = *state_;
    if (state.started) return state.Feed(piece);
    // Only the very start of a text may be a byte order mark, which may come in more than one
    // piece.
    if (state.head.empty() && piece.size() >= detail::kByteOrderMark.size()) {
        state.started = true;
        return state.Feed(detail::WithoutByteOrderMark(piece));
    }
    state.head += piece;
    if (state.head.size() >= detail::kByteOrderMark.size()) {
        const std::string head = std::move(state.head);
        state.head.clear();
        Write(head);
    }
}

char RecordReader::First() const {
    return state_->first;
}

Result<> RecordReader::Finish() {
    detail::ReaderState& state = *state_;
    if (!state.started) {
        state.started = true;
        state.Feed(detail::WithoutByteOrderMark(state.head));
    }
    state.End();
    if (state.error) return Failure{state.error.message()};
    return {};
}

Result<> RecordReader::Fitted() const {
    return state_->reading.Outcome();
}

namespace detail {

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

Value Scalar::AsValue() const {
    switch (kind) {
        case Kind::Bool:
            return Value(boolean);
        case Kind::Int64:
            return Value(int64);
        case Kind::Uint64:
            return Value(uint64);
        case Kind::Double:
            return Value(real);
        case Kind::Null:
            break;
    }
    return Value(nullptr);
}

bool ReadScalar(const Scalar& in, bool& value) {
    if (in.kind == Scalar::Kind::Bool) value = in.boolean;
    return in.kind == Scalar::Kind::Bool;
}

bool ReadOtherNumber(const Scalar& in, int& value) {
    return ReadNumber(in, value);
}

bool ReadScalar(const Scalar& in, std::int64_t& value) {
    // A double this large has already lost digits.
    constexpr double kExactLimit = 1LL << std::numeric_limits<double>::digits;
    return !(in.kind == Scalar::Kind::Double && std::abs(in.real) > kExactLimit) &&
           ReadNumber(in, value);
}

bool ReadScalar(const Scalar& in, float& value) {
    return ReadNumber(in, value) && std::isfinite(value);
}

bool ReadScalar(const Scalar& in, double& value) {
    return ReadNumber(in, value) && std::isfinite(value);
}

bool ReadScalar(const Scalar& in, std::string& value) {
    // Texts come as texts; of the rest, only null fits.
    value.clear();
    return in.IsNull();
}

bool ReadScalar(const Scalar& in, LongText& value) {
    return ReadScalar(in, value.text);
}

}  // namespace detail
}  // namespace Json
