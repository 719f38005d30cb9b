#pragma once

#include <gtest/gtest.h>

#include "core/Context.h"
#include "harness/Player.h"

namespace vellmora {

/// A test that plays the game. Any defect that the game logs on the way fails it.
class Journey : public testing::Test, public Player {
protected:
    void TearDown() override {
        Kill();
        EXPECT_EQ(Defects, std::vector<std::string>());
    }
};

}  // namespace vellmora
