#pragma once

namespace vellmora {

/// Credits one second of the businesses' income, and fills the free booster by as much.
void PayPassiveSecond();

}  // namespace vellmora
