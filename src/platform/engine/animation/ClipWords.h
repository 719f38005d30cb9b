#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animation/Clip.h"

namespace vellmora {

/// The words of one line of a clip file, taken from the left. Mistakes throw, naming the line.
class ClipWords {
public:
    struct Setting {
        Channel Changed = Channel::X;
        float Value = 0;
        bool Relative = false;
    };

    ClipWords(std::string_view line, std::string place);

    int Indent() const { return _indent; }
    bool IsEmpty() const { return _next == _words.size(); }
    const std::string& Peek() const;
    std::string Take();
    bool TakeIf(std::string_view word);
    float TakeNumber() { return Number(Take()); }

    /// Takes one property with its values, such as "at 10 20" or "rot +=15". None when the next word is not
    /// one.
    std::vector<Setting> TakeSettings(std::vector<std::string>& sprites);
    std::optional<Curve> TakeCurve();

    /// Sums of products: "0.5*2+1".
    float Number(std::string_view text) const;

    /// The line with every "$name" replaced.
    ClipWords With(const std::map<std::string, std::string>& arguments, const ClipWords& caller) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    bool NextIsNumber() const;
    Setting TakeValue(Channel channel);

    std::vector<std::string> _words;
    std::size_t _next = 0;
    int _indent = 0;
    std::string _place;
};

}  // namespace vellmora
