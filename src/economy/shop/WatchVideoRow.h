#pragma once

namespace vellmora {

class ConnectionCollector;
class Element;

/// Makes the row offer a video for money, and follow the cooldown and whether a video is loaded until the
/// collector is emptied.
void FillWatchVideoItem(Element& row, ConnectionCollector& collector);

}  // namespace vellmora
