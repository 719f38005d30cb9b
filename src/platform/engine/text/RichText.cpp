/*
 * Turns marked-up text into a flat list of characters and inline pictures, each stamped with the
 * color, size and strike in force at its place. The parser walks the text once: an opening tag
 * pushes a value on the stack of its kind and the closing tag pops it. A tag that is refused is
 * read as plain characters.
 */
#include "platform/engine/text/RichText.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {

namespace {

// Counts both brackets, and bounds the search for the closing one after a stray "<".
constexpr std::size_t LongestTag = 80;
constexpr double LargestSize = 1000;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class T>
bool Push(std::vector<T>& open, const std::optional<T>& value) {
    if (value) open.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& open) {
    // A closing tag with nothing open is refused, and so shows up as text.
    if (open.empty()) return false;
    open.pop_back();
    return true;
}

std::optional<float> ParseSize(std::string_view text) {
    // An unreadable number becomes 0 and fails the range check like any other bad size.
    const double size = ParseDouble(text).value_or(0);
    return size > 0 && size <= LargestSize ? std::optional(static_cast<float>(size)) : std::nullopt;
}

class Parser {
public:
    std::vector<RichCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            const auto end =
                text.front() == '<' ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
            // In "<size=35>A" the bracket is at 8, so the tag is "size=35" and 9 characters go.
            // After a refusal just the "<" is taken, so "<<s>" yields one "<" and then a strike.
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Append().Code = TakeCodePoint(text);
            }
        }
        return std::move(_characters);
    }

private:
    RichCharacter& Append() {
        RichCharacter& character = _characters.emplace_back();
        if (!_colors.empty()) character.Tint = _colors.back();
        if (!_sizes.empty()) character.Size = _sizes.back();
        character.Struck = !_strikes.empty();
        if (character.Struck) character.StrikeTint = _strikes.back();
        return character;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag == "/s") return Pop(_strikes);
        if (TakePrefix(tag, "color=")) return Push(_colors, Color::Parse(tag));
        if (TakePrefix(tag, "size=")) return Push(_sizes, ParseSize(tag));
        if (TakePrefix(tag, "sprite=\"")) return AppendSprite(tag);
        // A bare "s" pushes an empty color, which still counts as an open strike. A color that
        // cannot be read refuses the tag.
        const auto strike = TakePrefix(tag, "s color=") ? Color::Parse(tag) : std::nullopt;
        if (!strike && tag != "s") return false;
        _strikes.push_back(strike);
        return true;
    }

    bool AppendSprite(std::string_view tag) {
        const auto quote = tag.find('"');
        if (quote == 0 || quote == std::string_view::npos) return false;
        std::string_view rest = Trim(tag.substr(quote + 1));
        // Without an index the picture is number 0: the name coin gives "inline/coin_0". Other
        // trailing text refuses the tag.
        const auto index = rest.empty() ? 0 : TakePrefix(rest, "index=") ? ParseInt(rest) : std::nullopt;
        if (!index) return false;
        Append().SpriteName = "inline/" + std::string(tag.substr(0, quote)) + "_" + std::to_string(*index);
        return true;
    }

    std::vector<RichCharacter> _characters;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _strikes;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace vellmora
