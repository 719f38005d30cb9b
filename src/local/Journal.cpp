/*
 * Keeps a log of named entries as JSON, one object a line. Write turns an entry's fields into JSON
 * and appends the line; Entries reads the file again at each call, turns the lines back into
 * entries and passes over those it cannot use, and Named filters that result.
 */
#include "local/Journal.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/device/Clock.h"
#include "platform/device/Devices.h"
#include "platform/device/System.h"

namespace vellmora {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const JournalEntry::Fields& fields) {
    Json object = Json::object();
    for (const auto& field : fields) {
        std::visit([&](const auto& value) { object[field.first] = value; }, field.second);
    }
    return object;
}

// Every number comes back as a double, and values other than numbers and strings are dropped. Null
// has no items, so it gives empty fields.
JournalEntry::Fields FromJson(const Json& object) {
    JournalEntry::Fields fields;
    for (const auto& [key, value] : object.items()) {
        if (value.is_number()) fields[key] = value.get<double>();
        if (value.is_string()) fields[key] = value.get<std::string>();
    }
    return fields;
}

}  // namespace

JournalEntry::Fields JournalEntry::FieldsOf(const OrderedMap<std::string, std::string>& texts) {
    Fields fields;
    for (const auto& [key, text] : texts) fields[key] = text;
    return fields;
}

std::string JournalEntry::operator[](const std::string& key) const {
    const auto* value = Parameters.Find(key);
    if (value == nullptr) return {};
    const auto* number = std::get_if<double>(value);
    // Numbers are stored as doubles, so they are turned into text only here.
    return number ? NumberText(*number) : std::get<std::string>(*value);
}

Journal::Journal(const std::string& name)
    : _path(Device().System.DataFolder() + "/journal/" + name + ".jsonl"), _file(_path) {}

void Journal::Write(const JournalEntry& entry) {
    Json line = {{"name", entry.Name},
                 {"time", Device().Clock.Now().UnixMilliseconds()},
                 {"parameters", ToJson(entry.Parameters)}};
    if (!entry.Session.empty()) line["session"] = ToJson(entry.Session);
    // The indent of -1 keeps the object on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    _file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::vector<JournalEntry> Journal::Entries() const {
    std::vector<JournalEntry> entries;
    const std::string content = ReadFile(_path).value_or("");
    for (const std::string_view text : Split(content, '\n')) {
        // With exceptions off, a broken line parses to a discarded value, which is no object and
        // is skipped.
        Json line = Json::parse(text, nullptr, false);
        if (!line.is_object() || !line["name"].is_string()) continue;
        // Write leaves out an empty session; indexing the missing key then yields null, and so
        // empty fields.
        entries.push_back({line["name"], FromJson(line["parameters"]), FromJson(line["session"])});
    }
    return entries;
}

std::vector<JournalEntry> Journal::Named(const std::string& name) const {
    auto entries = Entries();
    std::erase_if(entries, [&](const JournalEntry& entry) { return entry.Name != name; });
    return entries;
}

}  // namespace vellmora
