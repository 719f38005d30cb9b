/*
 * Ties one action to several streams, or to a button, behind a single handle.
 */
#include "core/reactive/DispExt.h"

#include "platform/engine/widgets/Button.h"

namespace vellmora {

ActionDisposable DispExt::Combine(const Action& action, StreamList streams) {
    // Running before subscribing means that a throw here leaves nothing registered.
    action();
    return ListenStreams(action, streams);
}

ActionDisposable DispExt::ListenStreams(const Action& action, StreamList streams) {
    std::vector<ActionDisposable> handles;
    for (IEmptyStream& stream : streams) handles.push_back(stream.Listen(action));
    // If one handle throws, this action stays armed, and a second Dispose skips those already
    // ended.
    return ActionDisposable([handles = std::move(handles)] {
        for (const auto& handle : handles) handle.Dispose();
    });
}

ActionDisposable DispExt::ListenClicks(Button& button, Action action) {
    return ActionDisposable(button.Clicked.Add(std::move(action)));
}

}  // namespace vellmora
