#pragma once

namespace vellmora {

class Object;

/// The picture of the loading scene, which the main scene's curtain repeats so that no cut shows.
Object& AddSplash(Object& parent);

}  // namespace vellmora
