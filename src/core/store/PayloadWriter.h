#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/store/PayloadKinds.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"

namespace vellmora {

/// Encodes a value into one place of a stored document.
class PayloadWriter {
public:
    using Fill = std::function<void(PayloadWriter)>;

    /// The text of the document `{"_id": id, "Value": payload}`.
    static std::string Document(const std::string& id, const Fill& payload);

    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(std::uint32_t value) { Write(std::int64_t{value}); }
    void Write(double value);
    /// To the nearest millisecond.
    void Write(DateTime value);
    void Write(TimeSpan value) { Write(value.Ticks); }
    /// Without the white space around it; null when nothing else is left.
    void Write(const std::string& value);

    template <NamedEnum E>
    void Write(E value) {
        Write(KeyText(value));
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        BeginList();
        for (const T& element : list) NextElement().Write(element);
    }

    template <class TKey, class TValue>
    void Write(const OrderedMap<TKey, TValue>& map) {
        BeginFields();
        for (const auto& [key, value] : map) Field(KeyText(key)).Write(value);
    }

    template <StoredRecord T>
    void Write(const T& record) {
        BeginFields();
        T::Members(record, [this](std::string_view name, const auto& member) {
            WriteMember(std::string(name), [&](PayloadWriter writer) { writer.Write(member); });
        });
    }

private:
    explicit PayloadWriter(nlohmann::ordered_json& node) : _node(&node) {}

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
    static std::string KeyText(NamedEnum auto key) { return std::string(NameOf(key)); }

    void BeginList();
    PayloadWriter NextElement();
    void BeginFields();
    PayloadWriter Field(const std::string& name);
    /// A member that turns out null is left out.
    void WriteMember(const std::string& name, const Fill& fill);

    nlohmann::ordered_json* _node;
};

}  // namespace vellmora
