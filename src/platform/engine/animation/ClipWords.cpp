/*
 * Splits one line of a clip file into words and hands them out from left to right. Peek and Take
 * sit at the bottom and fail when the line is used up; numbers, settings and curves are read on
 * top of them and move the same position on. The methods for optional words take nothing when the
 * next word does not fit, so a caller can try one form after another. With makes the copies of a
 * move's lines in which the parameters are filled in.
 */
#include "platform/engine/animation/ClipWords.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "platform/base/Color.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {

namespace {

const std::map<std::string, Channel, std::less<>> SingleChannels = {
    {"x", Channel::X},       {"y", Channel::Y},         {"rot", Channel::Rotation}, {"sx", Channel::ScaleX},
    {"sy", Channel::ScaleY}, {"alpha", Channel::Alpha}, {"fill", Channel::Fill},
};

// An empty entry keeps the defaults of Curve, so "smooth" is the same as naming no curve.
const std::map<std::string, Curve, std::less<>> Curves = {
    {"linear", {.Easing = Ease::Linear}},    {"in", {.Easing = Ease::InQuad}},
    {"out", {.Easing = Ease::OutQuad}},      {"smooth", {}},
    {"windup", {.Easing = Ease::InBack}},    {"back", {.Easing = Ease::OutBack}},
    {"bounce", {.Easing = Ease::OutBounce}}, {"elastic", {.Easing = Ease::OutElastic}},
    {"arc", {.Form = Curve::Shape::Arc}},    {"pulse", {.Form = Curve::Shape::Pulse}},
    {"wave", {.Form = Curve::Shape::Wave}},  {"shake", {.Form = Curve::Shape::Shake}},
};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Works out sums and products, with products first and no brackets. In "2+3*4" the plus stores 2
// in the sum, the product grows to 3 and then 12, and the end gives 14. Empty text, a trailing
// operator or a division by zero gives nothing.
std::optional<double> Evaluate(std::string_view text) {
    const char* at = text.data();
    const char* end = at + text.size();
    double sum = 0;
    double product = 1;
    for (char operation = '*';; operation = *at++) {
        if (operation == '+' || operation == '-') {
            sum += product;
            product = operation == '+' ? 1 : -1;
        } else if (operation != '*' && operation != '/') {
            return std::nullopt;
        }
        // Takes any number of signs, since a negative argument can follow a minus: "3--2" is 5.
        for (; at != end && *at == '-'; ++at) product = -product;
        double factor = 0;
        const auto read = std::from_chars(at, end, factor);
        if (read.ec != std::errc() || (operation == '/' && factor == 0)) return std::nullopt;
        product = operation == '/' ? product / factor : product * factor;
        at = read.ptr;
        if (at == end) return sum + product;
    }
}

}  // namespace

ClipWords::ClipWords(std::string_view line, std::string place)
    : _indent(static_cast<int>(line.find_first_not_of(' '))), _place(std::move(place)) {
    for (const std::string_view word : Split(Trim(line), ' ')) {
        // Only a lone # starts a comment, so a tint such as #ff8800 stays a word.
        if (word == "#") break;
        if (!word.empty()) _words.emplace_back(word);
    }
}

void ClipWords::Fail(const std::string& problem) const {
    throw std::runtime_error(_place + ": " + problem);
}

const std::string& ClipWords::Peek() const {
    if (IsEmpty()) Fail("the line ends too soon");
    return _words[_next];
}

std::string ClipWords::Take() {
    std::string word = Peek();
    ++_next;
    return word;
}

bool ClipWords::TakeIf(std::string_view word) {
    if (IsEmpty() || Peek() != word) return false;
    ++_next;
    return true;
}

float ClipWords::Number(std::string_view text) const {
    const auto value = Evaluate(text);
    if (!value) Fail("'" + std::string(text) + "' is not a number");
    return static_cast<float>(*value);
}

bool ClipWords::NextIsNumber() const {
    // An equals sign in second place stands for += or -=, which TakeValue reads.
    return !IsEmpty() && (Peek().find('=') == 1 || Evaluate(Peek()));
}

ClipWords::Setting ClipWords::TakeValue(Channel channel) {
    const std::string word = Take();
    if (word.starts_with("+=")) return {channel, Number(word.substr(2)), true};
    if (word.starts_with("-=")) return {channel, -Number(word.substr(2)), true};
    return {channel, Number(word)};
}

// Nothing is taken and the list is empty when the next word names no property; callers end their
// loop or fail on that.
std::vector<ClipWords::Setting> ClipWords::TakeSettings(std::vector<std::string>& sprites) {
    if (IsEmpty()) return {};
    if (const auto single = SingleChannels.find(Peek()); single != SingleChannels.end()) {
        Take();
        return {TakeValue(single->second)};
    }
    if (TakeIf("at")) return {TakeValue(Channel::X), TakeValue(Channel::Y)};
    if (TakeIf("by")) return {{Channel::X, TakeNumber(), true}, {Channel::Y, TakeNumber(), true}};
    if (TakeIf("size")) return {TakeValue(Channel::Width), TakeValue(Channel::Height)};
    if (TakeIf("show")) return {{Channel::Shown, 1}};
    if (TakeIf("hide")) return {{Channel::Shown, 0}};
    if (TakeIf("scale")) {
        const Setting x = TakeValue(Channel::ScaleX);
        // "scale 1.2" sets both axes, "scale 1.2 0.8" each its own.
        return {x,
                NextIsNumber() ? TakeValue(Channel::ScaleY) : Setting{Channel::ScaleY, x.Value, x.Relative}};
    }
    if (TakeIf("tint")) {
        const auto color = Color::Parse(Take());
        if (!color) Fail("a tint is written #rrggbb");
        return {{Channel::Red, color->R}, {Channel::Green, color->G}, {Channel::Blue, color->B}};
    }
    if (TakeIf("sprite")) {
        const std::string name = Take();
        // A name used again keeps its first index, and new names go to the end, so indices already
        // handed out stay right.
        if (std::ranges::find(sprites, name) == sprites.end()) sprites.push_back(name);
        return {{Channel::Picture, static_cast<float>(std::ranges::find(sprites, name) - sprites.begin())}};
    }
    return {};
}

std::optional<Curve> ClipWords::TakeCurve() {
    const auto found = IsEmpty() ? Curves.end() : Curves.find(Peek());
    if (found == Curves.end()) return std::nullopt;
    Take();
    Curve curve = found->second;
    // "shake 3" swings three times; after an arriving curve a number is left for the caller.
    if (curve.Form != Curve::Shape::Arrive && NextIsNumber()) curve.Cycles = TakeNumber();
    return curve;
}

ClipWords ClipWords::With(const std::map<std::string, std::string>& arguments,
                          const ClipWords& caller) const {
    ClipWords filled = *this;
    // A failure inside a move names the step first and then the line that called it.
    filled._place += " from " + caller._place;
    for (std::string& word : filled._words) {
        for (auto at = word.find('$'); at != std::string::npos; at = word.find('$')) {
            auto end = at + 1;
            while (end < word.size() && IsNameCharacter(word[end])) ++end;
            const auto argument = arguments.find(word.substr(at + 1, end - at - 1));
            if (argument == arguments.end())
                filled.Fail("the move has no parameter " + word.substr(at, end - at));
            // A sum is worked out first, since it may land inside a product.
            const std::string& value = argument->second;
            // With n as 1+2, "2*$n" comes to 2 times 3, where pasting would give 2*1+2, which is
            // 4. Text that is no number, such as a part's name, goes in as written.
            const auto number = Evaluate(value);
            word.replace(at, end - at, number && !ParseDouble(value) ? NumberText(*number) : value);
        }
    }
    return filled;
}

}  // namespace vellmora
