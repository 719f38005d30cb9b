#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// What a stand-in keeps between runs, as its server would: texts by key in "services/<name>.json" in the
/// player's folder. A progress wipe does not reach it. A missing file holds nothing, and so does one that
/// cannot be read, which `Damage` tells of: each stand-in decides what that means for it.
class LocalState {
public:
    using Texts = std::map<std::string, std::string>;

    /// None unless the JSON is an object of strings.
    static std::optional<Texts> Parse(std::string_view json);

    explicit LocalState(const std::string& name);

    const std::string& Path() const { return _path; }
    /// Why the file that stands there is not an object of texts; none when it is, or when there is none.
    const std::optional<std::string>& Damage() const { return _damage; }

    std::optional<std::string> Find(const std::string& key) const;
    bool Has(const std::string& key) const { return _texts.contains(key); }
    const Texts& All() const { return _texts; }

    void Set(const std::string& key, const std::string& text) { _texts[key] = text; }
    /// A flag is on while its key is present.
    void SetFlag(const std::string& key, bool on);
    void Remove(const std::string& key) { _texts.erase(key); }
    void Replace(Texts texts) { _texts = std::move(texts); }

    /// Writes the file when something has changed. False when it could not: the change then stays due.
    bool Save();

private:
    std::string _path;
    std::optional<std::string> _damage;
    Texts _texts;
    Texts _saved;
};

}  // namespace vellmora
