// The keys under which SaveManager's plain fields are stored.
#pragma once

#include <span>

#include "controller/save_manager.hpp"

namespace quendral {

/// Starts false and is only ever stored as true.
struct StoredFlag {
    bool SaveManager::*flag;
    std::string_view key;
    bool SaveManager::*gate = nullptr;
};

struct StoredPillar {
    int SaveManager::*step;
    std::string_view key;
};

std::span<const StoredFlag> storedFlags();
std::span<const StoredPillar> storedPillars();

}  // namespace quendral
