#pragma once

#include "Files.h"

namespace vellmora {

/// Writes `<atlas>.json` and its pages. The formats are in docs/ASSETS.md.
void BakeAtlas(const Path& atlasFolder, const Path& sharedFolder, const Path& outFolder);

/// Writes one picture of the sprites whose ids start with `prefix`, each above its name.
void BakeContactSheet(const Path& atlasFolder, const Path& sharedFolder, const Path& outFile,
                      std::string_view prefix);

/// Writes `font.json` and `font.png`.
void BakeFont(const Path& outFolder);

/// Keeps the JSON readable: four decimals are finer than any pixel.
double Rounded(double value);

}  // namespace vellmora
