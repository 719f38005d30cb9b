/*
 * Parses the text of a stored document and decodes its value strictly, throwing SaveDamaged at the
 * first thing that does not fit. Document() checks the outer shape and hands a callback a reader
 * on the "Value" node; the Read() overloads then check a node's kind before they assign. Readers
 * hold only a pointer into the parsed tree, which lives until Document() returns, so none may be
 * kept after the callback.
 */
#include "core/store/PayloadReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/Storage.h"

namespace vellmora {

namespace {

using Json = nlohmann::ordered_json;

/// Far more than any payload has, and far less than would exhaust the stack.
constexpr int MaxDepth = 32;

std::optional<std::int64_t> WholeNumber(const Json& node) {
    if (!node.is_number_integer()) return std::nullopt;
    // A number above 9223372036854775807 is held as unsigned and would turn negative in the
    // conversion below.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        return std::nullopt;
    return node.get<std::int64_t>();
}

std::optional<std::int64_t> WholeNumberText(const Json& node) {
    if (!node.is_string()) return std::nullopt;
    const auto& text = node.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a" stops short of the end, and an empty text or one
    // beyond 64 bits sets an error.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void PayloadReader::Document(std::string_view body, const Take& payload) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing leaves the parse at once, even though the parser's own exceptions are off.
        if (depth > MaxDepth) Refuse("less nesting");
        return true;
    };
    const Json document = Json::parse(body, limitDepth, /*allow_exceptions=*/false);
    // Text that is not JSON parses to a discarded value, which is no object, so it is refused here
    // as well.
    if (!document.is_object() || !document.contains("_id")) Refuse("a document");
    for (const auto& field : document.items()) {
        // A garbled "Value" would otherwise pass for a missing one.
        if (field.key() != "Value" && field.key() != "_id") Refuse("only an id and a value");
    }
    // A null value is left out when it is written, and only a text can be null: a boolean or a counter
    // without one is damage, not zero.
    const Json null;
    const auto value = document.find("Value");
    // Both choices are const lvalues, so the reader points at one of them without a copy, and both
    // outlive the callback.
    payload(PayloadReader(value == document.end() ? null : *value));
}

void PayloadReader::Read(bool& value) const {
    if (!_node->is_boolean()) Refuse("a boolean");
    value = _node->get<bool>();
}

void PayloadReader::Read(int& value) const {
    // Going through the 64-bit reading accepts {"$numberLong": "7"} as 7 and lets 3000000000 be
    // refused instead of cut short.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Refuse("a 32-bit integer");
    value = static_cast<int>(wide);
}

void PayloadReader::Read(std::int64_t& value) const {
    const Json* text = Tagged("$numberLong");
    // Inside the tag the number must be text, and without it a JSON integer: {"$numberLong": "5"}
    // and 5 both give 5, but {"$numberLong": 5} and 5.0 are refused.
    const auto number = text ? WholeNumberText(*text) : WholeNumber(*_node);
    if (!number) Refuse("an integer");
    value = *number;
}

void PayloadReader::Read(std::uint32_t& value) const {
    const auto wide = As<std::int64_t>();
    if (!std::in_range<std::uint32_t>(wide)) Refuse("a count");
    value = static_cast<std::uint32_t>(wide);
}

void PayloadReader::Read(double& value) const {
    std::optional<double> number;
    if (_node->is_number()) {
        number = _node->get<double>();
    } else if (const Json* text = Tagged("$numberDouble"); text && text->is_string()) {
        number = ParseDouble(text->get_ref<const std::string&>());
    }
    if (!number) Refuse("a number");
    value = *number;
}

void PayloadReader::Read(float& value) const {
    const auto wide = As<double>();
    // Infinity and NaN pass, as a float can hold them; a finite 1e39 is refused, since it lies
    // beyond the float range.
    if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) Refuse("a 32-bit float");
    value = static_cast<float>(wide);
}

void PayloadReader::Read(DateTime& value) const {
    const Json* date = Tagged("$date");
    const auto milliseconds = date ? WholeNumber(*date) : std::nullopt;
    if (!milliseconds) Refuse("a date");
    value = DateTime::FromUnixMilliseconds(*milliseconds);
}

void PayloadReader::Read(std::string& value) const {
    if (!_node->is_string() && !_node->is_null()) Refuse("a text");
    value = _node->is_null() ? std::string() : _node->get<std::string>();
}

void PayloadReader::Refuse(std::string_view expected) {
    throw SaveDamaged("expected " + std::string(expected));
}

void PayloadReader::ForEachElement(const Take& take) const {
    if (!_node->is_array()) Refuse("a list");
    for (const Json& element : *_node) take(PayloadReader(element));
}

void PayloadReader::ForEachField(const std::function<void(const std::string&, PayloadReader)>& take) const {
    // A tagged scalar is an object too, and {"$date": 5} would otherwise pass for a record with
    // one field.
    const bool isScalar = Tagged("$date") || Tagged("$numberLong") || Tagged("$numberDouble");
    if (!_node->is_object() || isScalar) Refuse("a record or a dictionary");
    for (const auto& [name, field] : _node->items()) take(name, PayloadReader(field));
}

const Json* PayloadReader::Tagged(const char* tag) const {
    if (!_node->is_object() || _node->size() != 1) return nullptr;
    const auto found = _node->find(tag);
    return found == _node->end() ? nullptr : &*found;
}

}  // namespace vellmora
