/*
 * Turns a sound save text into a damaged one, chosen by a seed, and says in words what was done. A
 * first draw picks between damage to the raw bytes, to the JSON structure and to the meaning of
 * values; the last two parse the text, change one tree and write it out again. That tree is either
 * the envelope or the season held inside it as text. Damage that a parsed tree cannot hold, or
 * holds badly, is only marked while the tree is changed and takes effect when it is written.
 */
#include "tests/save/support/save_damage.h"

#include <boost/json.hpp>
#include <functional>
#include <random>
#include <vector>

#include "core/text.h"

namespace {

namespace json = boost::json;

// 1,048,576 bytes.
constexpr std::size_t kMegabyte = 1 << 20;

// Made for one damage only: the marks it keeps point into trees that live no longer than the call
// to Damage.
class Damager {
public:
    explicit Damager(std::uint64_t seed) : random_(seed) {}

    // Of ten draws, 0 to 2 damage bytes, 3 to 5 structure and 6 to 9 meaning. The last two need
    // valid JSON with an object at its root, since the parser and as_object throw otherwise.
    SaveDamage Damage(std::string_view text) {
        const int family = Below(10);
        if (family < 3) return DamageBytes(std::string(text));
        json::value root = json::parse(text);
        // The season is a text inside the envelope, and is damaged as often as the rest.
        json::value* season = root.as_object().if_contains("seasonJson");
        // The coin is tossed only when there is a season text, so its presence shifts all later
        // draws for the same seed.
        const bool inSeason = season && season->is_string() && Below(2) == 0;
        json::value seasonRoot = inSeason ? json::parse(season->as_string()) : json::value();
        json::value& target = inSeason ? seasonRoot : root;
        std::string kind = family < 6 ? DamageStructure(target) : DamageMeaning(target);
        // The season has to become text again before the root is written. The pointer to it still
        // holds, because in this case the damage touched only the separate season tree.
        if (inSeason) {
            *season = json::string(Serialize(seasonRoot));
            kind = "season: " + kind;
        }
        return {kind, Serialize(root)};
    }

private:
    // The parent and key are set only for members of an object; the root and the elements of lists
    // have neither. The key is a copy, so it can still be reported after the member is erased.
    struct Node {
        json::value* value;
        json::object* parent = nullptr;
        std::string key;
    };

    // Gives 0 to count - 1, and count must be above zero. Taking the remainder keeps the result
    // tied to the generator alone, while the standard distributions may differ between libraries.
    int Below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    template <typename T, std::size_t N>
    const T& Pick(const T (&choices)[N]) {
        return choices[Below(static_cast<int>(N))];
    }

    // Gives an index below size, or 0 for an empty range without using up a draw.
    std::size_t At(std::size_t size) { return size == 0 ? 0 : random_() % size; }

    SaveDamage DamageBytes(std::string text) {
        switch (Below(4)) {
            case 0: {
                // Always below the length, so a text that is not empty loses at least its last
                // byte.
                const std::size_t at = At(text.size());
                return {"cut at " + std::to_string(at), text.substr(0, at)};
            }
            case 1: {
                // One to eight flips at independent places. Two that hit the same bit cancel each
                // other.
                const int flips = 1 + Below(8);
                for (int flip = 0; flip < flips; ++flip) {
                    text[At(text.size())] ^= static_cast<char>(1 << Below(8));
                }
                return {"bit flips", text};
            }
            case 2: {
                static const std::string kBroken[] = {
                    "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE0\x80", "\xF4\x90\x80\x80",
                    "\x80", "\xEA\xB0", "\xF0\x9F\x98"};
                // Inside a text, where the parser has to look at each character.
                const std::size_t quote = text.find("\":\"", At(text.size()));
                // The three characters of the pattern are skipped, which lands on the first
                // character of the value. If no such value follows the drawn place, any place will
                // do.
                const std::size_t at = quote == std::string::npos ? At(text.size()) : quote + 3;
                return {"invalid UTF-8", text.insert(at, Pick(kBroken))};
            }
            default:
                return HangulAcrossAMegabyte(text);
        }
    }

    /// A long run of multi-byte characters without an escape, across the first megabyte.
    SaveDamage HangulAcrossAMegabyte(std::string text) {
        const bool inSeason = Below(2) == 0;
        // Inside the season text the quotes are themselves escaped, so the pattern there has five
        // characters instead of three.
        const std::string_view opening = inSeason ? "\\\":\\\"" : "\":\"";
        std::size_t at = text.find(opening, inSeason ? text.find("seasonJson") : 0);
        if (at == std::string::npos) at = text.find("\":\"");
        at += opening.size();
        std::string run;
        // Lies between 1,041,576 and 1,047,575. The 2,500 syllables take three bytes each, 7,500
        // in all, so from either end the run passes 1,048,576. Varying the start also varies which
        // byte of a syllable falls on that border.
        const std::size_t start = kMegabyte - 7'000 + At(6'000);
        // Pads with plain letters up to the start: for a value at 1,000 and a start of 1,041,576
        // that is 1,040,576 of them. A value that begins later gets no padding, and the run starts
        // there.
        if (start > at) run.assign(start - at, 'x');
        for (int syllable = 0; syllable < 2'500; ++syllable) {
            run += EncodeUtf8(std::u32string(1, static_cast<char32_t>(0xAC00 + At(11'172))));
        }
        return {inSeason ? "Hangul across a megabyte in the season" : "Hangul across a megabyte",
                text.insert(at, run)};
    }

    // Walks the tree with its own stack instead of recursion and collects the nodes that pass the
    // test, the root included. The pointers hold only until the tree changes shape, so callers
    // pick one node and then change it.
    std::vector<Node> Nodes(json::value& root, const std::function<bool(const Node&)>& wanted) {
        std::vector<Node> nodes;
        std::vector<Node> open{{&root}};
        while (!open.empty()) {
            Node node = std::move(open.back());
            open.pop_back();
            if (wanted(node)) nodes.push_back(node);
            if (json::object* object = node.value->if_object()) {
                for (auto& [key, value] : *object) open.push_back({&value, object, key});
            } else if (json::array* array = node.value->if_array()) {
                for (json::value& value : *array) open.push_back({&value});
            }
        }
        return nodes;
    }

    // Falls back to the root when nothing fits. A caller that assigns to the result then replaces
    // the whole tree, and one that needs a parent must check for it.
    Node PickNode(json::value& root, const std::function<bool(const Node&)>& wanted) {
        std::vector<Node> nodes = Nodes(root, wanted);
        if (nodes.empty()) return {&root};
        return nodes[At(nodes.size())];
    }

    // Compares endings with case, so "TeamId" fits "homeTeamId", while "team_id" needs its own
    // entry. List elements have an empty key and never match.
    static bool KeyEnds(const Node& node, std::initializer_list<std::string_view> endings) {
        for (const std::string_view ending : endings) {
            if (node.key.ends_with(ending)) return true;
        }
        return false;
    }

    std::string DamageStructure(json::value& root) {
        // Only members of objects, as deleting needs a parent and the report needs a key.
        const auto any = [](const Node& node) { return node.parent != nullptr; };
        switch (Below(6)) {
            case 0: {
                const Node node = PickNode(root, any);
                if (node.parent) node.parent->erase(node.key);
                return "deleted key " + node.key;
            }
            case 1: {
                const Node node = PickNode(root, any);
                // Built once and copied into the tree. The draw may hit the type already there, in
                // which case only the value changes.
                static const json::value kOthers[] = {"text", 1, json::array{1}, json::object{},
                                                      true};
                *node.value = Pick(kOthers);
                return "wrong type at " + node.key;
            }
            case 2: {
                const Node node = PickNode(root, any);
                *node.value = nullptr;
                return "null at " + node.key;
            }
            case 3: {
                const Node node = PickNode(root, [](const Node& node) {
                    return node.value->is_object() && !node.value->as_object().empty();
                });
                // A parsed object cannot hold a key twice, so the object is only marked here and
                // Write puts the repeated keys into the text.
                duplicated_ = node.value->if_object();
                duplicateValue_ = Choose({json::value(nullptr), json::value(0), json::value("x"),
                                          json::value(json::array{})});
                return "duplicate key in " + node.key;
            }
            case 4: {
                const Node node = PickNode(root, any);
                // Marked in the same way: the node holds null for now, and Write puts the brackets
                // in its place, so no tree of that depth is ever built.
                deep_ = node.value;
                *node.value = nullptr;
                return "deep nesting at " + node.key;
            }
            default: {
                const Node node = PickNode(root, [](const Node& node) {
                    return node.value->is_array() && !node.value->as_array().empty();
                });
                *node.value = json::array{};
                return "empty list at " + node.key;
            }
        }
    }

    // Returns a copy, because the elements of an initializer list are constant and gone after the
    // call.
    json::value Choose(std::initializer_list<json::value> choices) {
        return *(choices.begin() + At(choices.size()));
    }

    // The result stays well-formed JSON, so it passes a parser and tests the checks on values
    // behind it.
    std::string DamageMeaning(json::value& root) {
        const auto numbers = [](const Node& node) { return node.value->is_number(); };
        const auto texts = [](const Node& node) { return node.value->is_string(); };
        switch (Below(10)) {
            case 0:
            // Shares its code with case 0, which makes damaged numbers twice as likely as each
            // other kind. The choices include the ends of the 32-bit and 64-bit ranges, negatives,
            // fractions and very large or small values.
            case 1: {
                const Node node = PickNode(root, numbers);
                *node.value = Choose({json::value(2147483647), json::value(-2147483648LL),
                                      json::value(4294967296LL), json::value(9223372036854775807LL),
                                      json::value(1e300), json::value(2000000000), json::value(-1),
                                      json::value(-100000), json::value(0.5), json::value(-2.5),
                                      json::value(1e-300)});
                return "number at " + node.key + " = " + json::serialize(*node.value);
            }
            case 2: {
                // From 100,000 to 299,999 letters.
                const Node node = PickNode(root, texts);
                *node.value = json::string(std::string(100'000 + At(200'000), 'A'));
                return "long text at " + node.key;
            }
            case 3:
                return DuplicateId(root);
            case 4: {
                // An id is known by the end of its key alone, and only numbers are taken, so ids
                // kept as text stay untouched here.
                const Node node = PickNode(root, [](const Node& node) {
                    return node.value->is_number() && KeyEnds(node, {"Id", "_id", "id"});
                });
                *node.value = Choose({json::value(987654), json::value(-7), json::value(0)});
                return "dangling id at " + node.key;
            }
            case 5: {
                const Node node = PickNode(root, [](const Node& node) {
                    return node.value->is_number() &&
                           KeyEnds(node, {"TeamId", "teamId", "team_id", "ClubId"});
                });
                *node.value = Choose({json::value(0), json::value(-1), json::value(11),
                                      json::value(31), json::value(99)});
                return "club out of range at " + node.key;
            }
            case 6: {
                // Keys of this kind may hold a text or a number. A text is replaced by a text and
                // anything else by a number, so for those two the type stays right and only the
                // date is wrong.
                const Node node = PickNode(root, [](const Node& node) {
                    return KeyEnds(node, {"DateKey", "dateKey", "gameDate", "dayIndex", "Day",
                                          "Ticks", "Year", "year"});
                });
                *node.value =
                    node.value->is_string()
                        ? Choose({json::value("00010101"), json::value("99991231"),
                                  json::value("20251231"), json::value("2026-13-45 99:99")})
                        : Choose({json::value(100000), json::value(-1), json::value(20991231),
                                  json::value(9999), json::value(1900)});
                return "date outside the season at " + node.key;
            }
            case 7:
                return OnTwoRosters(root);
            case 8: {
                const Node node = PickNode(root, [](const Node& node) {
                    return node.value->is_string() &&
                           KeyEnds(node, {"slotId", "careerId", "sourcePath", "LeagueId",
                                          "leagueId", "countryCode", "selectedMode", "position"});
                });
                // Separators, climbing paths, a zero byte and a name of 300 characters, more than
                // the 255 bytes that common Linux file systems allow in one name.
                static const std::string kPaths[] = {"../../../outside",
                                                     "a/b",
                                                     "a\\b",
                                                     std::string("a\0b", 3),
                                                     "/tmp/x",
                                                     "..",
                                                     "C:\\Windows\\x",
                                                     std::string(300, 'c'),
                                                     "CON",
                                                     ""};
                *node.value = json::string(Pick(kPaths));
                return "path-like text at " + node.key;
            }
            default: {
                const Node node = PickNode(
                    root, [](const Node& node) { return node.key == "selectedDatabaseCountries"; });
                *node.value = json::array{"../..", "a/b", "XX"};
                return "path-like countries";
            }
        }
    }

    /// Lists of records that are told apart by their ids.
    std::vector<json::array*> IdLists(json::value& root) {
        // A list counts if it has at least two elements and its first is an object with an "id".
        // The later elements are not looked at, so callers check the ones they draw.
        std::vector<json::array*> lists;
        for (const Node& node : Nodes(root, [](const Node& node) {
                 const json::array* array = node.value->if_array();
                 return array && array->size() >= 2 && (*array)[0].is_object() &&
                        (*array)[0].as_object().contains("id");
             })) {
            lists.push_back(node.value->if_array());
        }
        return lists;
    }

    std::string DuplicateId(json::value& root) {
        // Either repeats a whole record or gives one record the id of another, leaving the rest of
        // both as it was.
        const std::vector<json::array*> lists = IdLists(root);
        if (lists.empty()) return "no list with ids";
        json::array& list = *lists[At(lists.size())];
        const std::size_t from = At(list.size());
        if (Below(2) == 0) {
            list.push_back(list[from]);
            return "a record listed twice";
        }
        std::size_t to = At(list.size());
        // Moves on to the next record, round the end if need be: with 3 records and both draws at
        // 2, this gives 0. A list has at least two, so the two always differ.
        if (to == from) to = (to + 1) % list.size();
        if (list[to].is_object()) list[to].as_object()["id"] = list[from].as_object()["id"];
        return "an id used twice";
    }

    std::string OnTwoRosters(json::value& root) {
        for (json::array* list : IdLists(root)) {
            // Only lists whose first record names a team can stand for a roster; the first such
            // list is used.
            if (!(*list)[0].as_object().contains("team_id")) continue;
            json::value copy = (*list)[At(list->size())];
            if (!copy.is_object()) continue;
            const json::value* team = copy.as_object().if_contains("team_id");
            const std::int64_t teamId = team && team->is_int64() ? team->as_int64() : 0;
            // Gives a club from 1 to 5 for ids of zero and up, and never the one the record had: 3
            // becomes 4, 5 becomes 1 and 10 becomes 1. The record keeps its id, so one player now
            // stands under two clubs.
            copy.as_object()["team_id"] = teamId % 5 + 1;
            list->push_back(copy);
            return "a player on two rosters";
        }
        return "no roster";
    }

    // Writes the tree as text and adds the marked damage on the way, recognising the marked places
    // by their address. It therefore has to be given the tree itself, not a copy.
    void Write(const json::value& value, std::string& out) {
        if (&value == deep_) {
            // Between 10 and 100,009 lists inside one another. The brackets balance, so the text
            // is valid JSON apart from limits on depth.
            const std::size_t depth = 10 + At(100'000);
            out.append(depth, '[');
            out.append(depth, ']');
        } else if (const json::object* object = value.if_object()) {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : *object) {
                if (!first) out += ',';
                first = false;
                // Each member of the marked object is written twice, the false value first:
                // {"a":1} with the value "x" becomes {"a":"x","a":1}. A reader that keeps the last
                // one sees no change, one that keeps the first does.
                if (object == duplicated_) {
                    out += json::serialize(json::string(key)) + ':';
                    Write(duplicateValue_, out);
                    out += ',';
                }
                // The key goes through the library's own string writer, so quotes and control
                // characters in it stay escaped.
                out += json::serialize(json::string(key)) + ':';
                Write(item, out);
            }
            out += '}';
        } else if (const json::array* array = value.if_array()) {
            out += '[';
            for (std::size_t index = 0; index < array->size(); ++index) {
                if (index > 0) out += ',';
                Write((*array)[index], out);
            }
            out += ']';
        } else {
            out += json::serialize(value);
        }
    }

    std::string Serialize(const json::value& value) {
        std::string out;
        Write(value, out);
        return out;
    }

    std::mt19937_64 random_;
    // This mark and the one for deep nesting are only compared, never followed. Null matches no
    // node, so an unmarked tree is written as it stands.
    const json::object* duplicated_ = nullptr;
    json::value duplicateValue_;
    const json::value* deep_ = nullptr;
};

}  // namespace

SaveDamage DamageSave(std::string_view text, std::uint64_t seed) {
    // A new generator for each call, so the result depends on the text and the seed alone and a
    // failing case can be repeated from its seed.
    return Damager(seed).Damage(text);
}
