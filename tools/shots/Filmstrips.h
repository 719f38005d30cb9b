#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellmora {

/// Writes build/shots/film-<event>-<step>.png for each choice event whose "film-<event>-<step>" is wanted: a
/// row of frames for the way into the step, then one for each answer. Returns what there is to complain of.
std::vector<std::string> ShootFilmstrips(const std::function<bool(const std::string&)>& isWanted);

}  // namespace vellmora
