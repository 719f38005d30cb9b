/*
 * Gives the shop the builders that make its blocks.
 */
#pragma once

#include "economy/shop/ShopBlocks.h"

namespace vellmora {

ShopTemplates ShopBlockTemplates();

}  // namespace vellmora
