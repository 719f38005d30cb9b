#pragma once

namespace vellmora {

/// What a wipe of all data asks of the online services besides the erased save. The start that follows the
/// wipe does it, so that a kill in between still leaves it done.
void ForgetPlayer();

}  // namespace vellmora
