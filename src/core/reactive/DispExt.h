#pragma once

#include <functional>
#include <initializer_list>

#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/IEmptyStream.h"

namespace vellmora {

class Button;

using StreamList = std::initializer_list<std::reference_wrapper<IEmptyStream>>;

class DispExt {
public:
    static void AddTo(ActionDisposable handle, ConnectionCollector& collector) {
        collector.Add(std::move(handle));
    }

    /// Runs the action now and whenever one of the sources signals.
    static ActionDisposable Combine(const Action& action, StreamList streams);

    /// Runs the action whenever one of the sources signals.
    static ActionDisposable ListenStreams(const Action& action, StreamList streams);

    static ActionDisposable ListenClicks(Button& button, Action action);
};

}  // namespace vellmora
