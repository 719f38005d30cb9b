/*
 * Builds a JSON tree from a value and turns it into the document's text. Each writer fills the one
 * node it points to, and lists, dictionaries and records go deeper through further writers on
 * child nodes.
 */
#include "core/store/PayloadWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {

using Json = nlohmann::ordered_json;

std::string PayloadWriter::Document(const std::string& id, const Fill& payload) {
    Json document{{"_id", id}};
    PayloadWriter(document).WriteMember("Value", payload);
    // Texts come from services too, and one that is not UTF-8 must not stop the save.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PayloadWriter::Write(bool value) {
    *_node = value;
}

void PayloadWriter::Write(int value) {
    *_node = value;
}

void PayloadWriter::Write(std::int64_t value) {
    *_node = Json{{"$numberLong", std::to_string(value)}};
}

// JSON has no literal for infinity or NaN, and dump() would make them null.
void PayloadWriter::Write(double value) {
    *_node = std::isfinite(value) ? Json(value) : Json{{"$numberDouble", NumberText(value)}};
}

void PayloadWriter::Write(DateTime value) {
    *_node = Json{{"$date", value.UnixMilliseconds()}};
}

void PayloadWriter::Write(const std::string& value) {
    const std::string_view text = Trim(value);
    *_node = text.empty() ? Json() : Json(text);
}

void PayloadWriter::BeginList() {
    *_node = Json::array();
}

PayloadWriter PayloadWriter::NextElement() {
    // Growing the array may move earlier elements, so a writer for one must be done before the
    // next is asked for.
    return PayloadWriter(_node->emplace_back());
}

void PayloadWriter::BeginFields() {
    *_node = Json::object();
}

PayloadWriter PayloadWriter::Field(const std::string& name) {
    return PayloadWriter((*_node)[name]);
}

void PayloadWriter::WriteMember(const std::string& name, const Fill& fill) {
    // Filled apart from the tree, as only afterwards is it known whether it is null: a text of two
    // spaces leaves no key.
    Json member;
    fill(PayloadWriter(member));
    if (!member.is_null()) (*_node)[name] = std::move(member);
}

}  // namespace vellmora
