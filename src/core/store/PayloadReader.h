#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/store/PayloadKinds.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Numbers.h"
#include "platform/base/OrderedMap.h"

namespace vellmora {

/// Decodes one place of a stored document into a fresh value. Throws `SaveDamaged` at anything of another
/// kind.
class PayloadReader {
public:
    using Take = std::function<void(PayloadReader)>;

    /// Hands over the payload of a document's text; a document without one holds null.
    static void Document(std::string_view body, const Take& payload);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(std::uint32_t& value) const;
    void Read(double& value) const;
    void Read(float& value) const;
    void Read(DateTime& value) const;
    void Read(TimeSpan& value) const { Read(value.Ticks); }
    /// Null is the empty string.
    void Read(std::string& value) const;

    template <NamedEnum E>
    void Read(E& value) const {
        value = FromText<E>(As<std::string>());
    }

    template <class T>
    void Read(std::vector<T>& list) const {
        ForEachElement([&](PayloadReader element) { list.push_back(element.As<T>()); });
    }

    template <class TKey, class TValue>
    void Read(OrderedMap<TKey, TValue>& map) const {
        ForEachField([&](const std::string& name, PayloadReader field) {
            map[FromText<TKey>(name)] = field.As<TValue>();
        });
    }

    /// A member that the document lacks keeps its value.
    template <StoredRecord T>
    void Read(T& record) const {
        ForEachField([&](const std::string& name, PayloadReader field) {
            T::Members(record, [&](std::string_view memberName, auto& member) {
                if (memberName == name) field.Read(member);
            });
        });
    }

private:
    explicit PayloadReader(const nlohmann::ordered_json& node) : _node(&node) {}

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    static T FromText(const std::string& text) {
        std::optional<T> value;
        if constexpr (NamedEnum<T>) {
            value = ParseEnum<T>(text);
        } else if constexpr (std::same_as<T, int>) {
            value = ParseInt(text);
        } else {
            value = text;
        }
        if (!value) Refuse("a known name or number");
        return *value;
    }

    [[noreturn]] static void Refuse(std::string_view expected);
    void ForEachElement(const Take& take) const;
    void ForEachField(const std::function<void(const std::string&, PayloadReader)>& take) const;
    /// The content of `{tag: content}`, or null.
    const nlohmann::ordered_json* Tagged(const char* tag) const;

    const nlohmann::ordered_json* _node;
};

}  // namespace vellmora
