/*
 * Turns the text of a game-data document into a Gd, or into a reason why it was rejected. While
 * the parser runs, Vetter limits depth and size and checks the type names, even in parts that no
 * field will read. ValueReader then walks the parsed document and the record together, choosing an
 * overload of Read by the type of the field. A failure throws a Rejection, which gains a piece of
 * path at each level on its way out and is made into the error text at the top.
 */
#include "core/gamedata/GameDataReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/gamedata/GameDataSchema.h"
#include "platform/base/Numbers.h"

namespace vellmora {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view TypeMember = "$type";
constexpr std::string_view ValuesMember = "$values";
/// Several times what the format needs, and far below what would exhaust the stack.
constexpr int MaxDepth = 32;
/// Several times the built-in document. Parsing an object takes time in the square of its members.
constexpr int MaxParseEvents = 100'000;

/// Gathers the path of the offending member on its way out of the nested readers.
struct Rejection {
    // What was expected or refused, without the place.
    std::string Reason;
    std::string Path;
};

// Throws with an empty path; ReadAt fills it in.
void Require(bool condition, std::string_view expected) {
    if (!condition) throw Rejection{"expected " + std::string(expected)};
}

// Splits the name at punctuation and looks up each word: "Dictionary<int, EventsSceneInfo>" gives
// Dictionary, int and EventsSceneInfo. An empty name or one that starts with punctuation fails.
// How the words are combined is not checked.
bool IsOwnType(std::string_view name) {
    constexpr std::string_view Punctuation = "<>[], ";
    size_t start = name.find_first_not_of(Punctuation);
    if (start != 0) return false;
    while (start != std::string_view::npos) {
        const size_t end = name.find_first_of(Punctuation, start);
        if (std::ranges::count(schema::TypeWords, name.substr(start, end - start)) == 0) return false;
        start = name.find_first_not_of(Punctuation, end);
    }
    return true;
}

/// Sees every part of the document while it is parsed, also those that no field will read.
struct Vetter {
    int Events = 0;

    // Type names are checked when an object ends, as its members are complete only then.
    bool operator()(int depth, Json::parse_event_t event, const Json& value) {
        if (depth > MaxDepth) throw Rejection{"nested too deeply"};
        if (++Events > MaxParseEvents) throw Rejection{"too large"};
        if (event != Json::parse_event_t::object_end) return true;
        const auto type = value.find(TypeMember);
        if (type != value.end() && !(type->is_string() && IsOwnType(type->get_ref<const std::string&>()))) {
            throw Rejection{"foreign type " + type->dump()};
        }
        return true;
    }
};

// Relies on Vetter having refused any $type that is not a string. The view points into the
// document, which must outlive it.
std::string_view NamedType(const Json& object) {
    const auto type = object.find(TypeMember);
    return type == object.end() ? std::string_view() : type->get_ref<const std::string&>();
}

/// Reads values of every type that a field can have. They are members so that they can call each other.
class ValueReader {
public:
    // Null leaves the field as it is. Each level puts its name in front, which gives a path such
    // as /EventsBindInfo/ButtonsInfo/a/Animation.
    template <class T>
    static void ReadAt(std::string_view name, const Json& json, T& field) {
        try {
            if (!json.is_null()) Read(json, field);
        } catch (Rejection& rejection) {
            rejection.Path.insert(0, "/" + std::string(name));
            throw;
        }
    }

    template <class T>
        requires(!schema::TypeName<T>.empty())
    static void Read(const Json& json, T& record) {
        Require(json.is_object(), "an object");
        RecordReader reader{json, NamedType(json)};
        schema::Members(reader, record);
        // Comes after the members, because only then is it known whether one of the record's
        // subtypes was recognised.
        Require(reader.Type.empty() || reader.IsSubtype || reader.Type == schema::TypeName<T>,
                schema::TypeName<T>);
    }

private:
    struct RecordReader {
        const Json& Object;
        std::string_view Type;
        bool IsSubtype = false;

        // Tells whether the object names this subtype, and remembers a match for the final type
        // check.
        bool Is(std::string_view subtype) {
            if (Type == subtype) IsSubtype = true;
            return Type == subtype;
        }

        void operator()(std::string_view name, auto& field) const {
            if (const auto member = Object.find(name); member != Object.end()) ReadAt(name, *member, field);
        }
    };

    static void Read(const Json& json, bool& flag) {
        Require(json.is_boolean(), "true or false");
        flag = json.get<bool>();
    }

    // A number is taken as its text: 7 becomes "7".
    static void Read(const Json& json, std::string& text) {
        Require(json.is_string() || json.is_number(), "a text");
        text = json.is_string() ? json.get<std::string>() : json.dump();
    }

    // The limit is that of the field: 1e39 fits a double but not a float.
    template <std::floating_point T>
    static void Read(const Json& json, T& number) {
        Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(),
                "a finite number");
        number = json.get<T>();
    }

    template <std::signed_integral T>
    static void Read(const Json& json, T& number) {
        Require(json.is_number(), "a whole number");
        const double value = json.get<double>();
        const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        // The upper bound is the negated minimum, which a double holds exactly, unlike the maximum
        // of int64_t. For a 32-bit int, 2147483647 passes and 2147483648 does not; 3.0 counts as
        // 3.
        Require(value == std::trunc(value) && value >= lowest && value < -lowest, "a whole number in range");
        number = json.get<T>();
    }

    template <NamedEnum T>
    static void Read(const Json& json, T& member) {
        for (const auto& [value, name] : EnumMembers<T>) {
            if (json == Json(name) || json == static_cast<int>(value)) {
                member = value;
                return;
            }
        }
        Require(false, "a member of the enumeration");
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // Null does not get here through ReadAt, so it leaves the optional empty.
        Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        // On an array, find returns end, so the plain form needs no case of its own.
        const auto wrapped = json.find(ValuesMember);
        const Json& items = wrapped == json.end() ? json : *wrapped;
        Require(items.is_array(), "a list");
        for (const Json& item : items) {
            // Taken before the element is added, so that the path counts from 0.
            const std::string index = std::to_string(list.size());
            ReadAt(index, item, list.emplace_back());
        }
    }

    template <class K, class V>
    static void Read(const Json& json, OrderedMap<K, V>& map) {
        ReadEntries<K>(json, map);
    }

    template <class V>
    static void Read(const Json& json, std::map<std::string, V, std::less<>>& map) {
        ReadEntries<std::string>(json, map);
    }

    // Two spellings of one key, such as "1" and "Jackpot", lead to the same entry. A null value
    // still creates one, with defaults.
    template <class K>
    static void ReadEntries(const Json& json, auto& map) {
        Require(json.is_object(), "an object");
        const std::string_view type = NamedType(json);
        Require(type.empty() || type.starts_with("Dictionary"), "a Dictionary");
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            if (name == TypeMember) continue;
            K key{};
            // Text keys stay as written; others may be a number in quotes, as JSON has no other
            // keys.
            ReadAt(name, std::is_same_v<K, std::string> ? Json(name) : NumberOrName(name), key);
            ReadAt(name, value, map[key]);
        }
    }

    static Json NumberOrName(const std::string& key) {
        const std::optional<int> number = ParseInt(key);
        return number ? Json(*number) : Json(key);
    }
};

}  // namespace

// The record is handed out only when all of it was read; a rejection drops it half filled.
GameDataReader::Result GameDataReader::Read(std::string_view text) {
    try {
        auto data = std::make_shared<Gd>();
        ValueReader::Read(Json::parse(text, Vetter{}), *data);
        return {.Data = std::move(data)};
    } catch (const Rejection& rejection) {
        // The path is empty when Vetter refused the document during parsing.
        return {.Error =
                    rejection.Path.empty() ? rejection.Reason : rejection.Path + ": " + rejection.Reason};
    } catch (const Json::exception& error) {
        // Syntax errors from the parser end here.
        return {.Error = error.what()};
    }
}

}  // namespace vellmora
