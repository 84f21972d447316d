// The real game on an empty data folder. A reported fault fails the test.
#pragma once

#include <gtest/gtest.h>

#include "platform/loading/project.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {

inline constexpr int sceneCount = 8;

class RealGame : public testing::Test {
protected:
    TemporaryFolder data;
    Engine game{{.worldFolder = defaultWorldFolder(),
                 .dataFolder = data.path(),
                 .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }}};
};

}  // namespace quendral
