#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/BoundedFile.h"
#include "platform/base/OrderedMap.h"

namespace vellmora {

struct JournalEntry {
    using Fields = OrderedMap<std::string, std::variant<std::string, double>>;

    static Fields FieldsOf(const OrderedMap<std::string, std::string>& texts);

    /// A parameter as text; empty when it is absent.
    std::string operator[](const std::string& key) const;

    std::string Name;
    Fields Parameters;
    /// What the service adds to every entry, such as its custom dimensions.
    Fields Session;
};

/// What a stand-in was told: "journal/<name>.jsonl" in the player's folder, one JSON object a line, bounded.
class Journal {
public:
    explicit Journal(const std::string& name);

    void Write(const JournalEntry& entry);
    void Erase() { _file.Erase(); }

    /// The entries since the file last rolled over, oldest first, earlier runs included.
    std::vector<JournalEntry> Entries() const;
    std::vector<JournalEntry> Named(const std::string& name) const;

private:
    std::string _path;
    BoundedFile _file;
};

}  // namespace vellmora
