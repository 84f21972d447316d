/*
 * Turns a preset number into the yaw range that the drag code clamps to. presetRange first handles
 * the numbers whose range lives on the player, the running walk's among them, and then searches
 * the table, where a row may be tied to a zone. A number without a fitting row comes back as the
 * default range of -999 to 999, wide enough to leave an ordinary yaw alone.
 */
#include "dispatcher/clamp_presets.hpp"

#include <algorithm>

#include "controller/rotate_cam.hpp"

namespace quendral {
namespace {

// Numbers must be unique, also across zones: the search stops at the first row with the number,
// and if that row's zone does not fit, no second one is tried.
struct Preset {
    int number;
    std::string_view zone;  ///< None for any.
    YawRange range;
};

constexpr bool wrap = true;

// clang-format off
constexpr Preset presets[] = {
    {-1, "", {160, 176}},
    {1, "", {-80, 90}},
    {2, "", {-50, 50}},
    {3, "", {68, 140}},
    {4, "", {-70, 70}},
    {5, "", {110, 250, wrap}},
    {6, "", {110, 250, wrap}},
    {7, "", {200, 340, wrap}},
    {8, "", {-45, 60}},
    {20, "", {50, 112}},
    {9, "AfterBridge", {285, 348, wrap}},
    {10, "AfterBridge", {225, 305, wrap}},
    {11, "AfterBridge", {240, 300, wrap}},
    {12, "AfterBridge", {250, 310, wrap}},
    {13, "AfterBridge", {-22, 22}},
    {21, "AfterBridge", {-4, 52}},
    {22, "MountainCave", {120, 270, wrap}},
    {23, "MountainCave", {245, 310, wrap}},
    {25, "MountainCave", {-73, -8}},
    {26, "MountainCave", {-90, 60}},
    {27, "MountainCave", {120, 270, wrap}},
    {28, "MountainCave", {120, 240, wrap}},
    {30, "MountainCave", {-20, 8}},
    {31, "MountainCave", {-30, 30}},
    {32, "MountainCave", {142, 215, wrap}},
    {33, "Dungeon", {-180, 0}},
    {34, "Dungeon", {50, 113}},
    {35, "Dungeon", {166, 185, wrap}},
    {36, "Dungeon", {11, 160}},
    {39, "Dungeon", {-23, 38}},
    {40, "Dungeon", {-92, -40}},
    {41, "Dungeon", {-120, -69}},
    {42, "Dungeon", {250, 357, wrap}},
    {43, "Dungeon", {56, 123, wrap}},
    {44, "Dungeon", {6, 167}},
    {45, "Dungeon", {61, 120}},
    {46, "Dungeon", {-125, -47}},
    {47, "NatureZone", {-136, -36}},
    {48, "NatureZone", {-90, 0}},
    {49, "NatureZone", {-125, -89}},
    {50, "NatureZone", {-162, -65}},
    {51, "WinterZone", {-61, -24}},
    {52, "GameEndPart", {-121, -51}},
    {53, "GameEndPart", {-25, 21}},
    {54, "GameEndPart", {-55, 46}},
    {55, "GameEndPart", {-160, -20}},
    {56, "GameEndPart", {-24, 40}},
    {57, "Ending", {55, 125}},
    {58, "Ending", {145, 180}},
    {59, "Ending", {180, 215, wrap}},
};
// clang-format on

}  // namespace

double YawRange::clamp(double yaw) const {
    // In 200 to 340 with wrap, -30 becomes 330 and stays, while -10 becomes 350 and is cut to 340.
    // The result is left in the wrapped form, not turned back into a negative yaw.
    if (wraps && yaw < 0) yaw += 360;
    return yaw < min ? min : std::min(yaw, max);
}

YawRange presetRange(const RotateCam& player, int preset) {
    switch (preset) {
        case 201: return player.sceneName == "Main Menu" ? YawRange{-62, 50} : YawRange{};
        // Read from the player on each call, so these follow the latest ChangeRotation.
        case 777: return {player.minRotation, player.maxRotation};
        case 778: return {player.minRotation, player.maxRotation, wrap};
        case wayPreset: return {player.rotationMin, player.rotationMax};
        case wrappedWayPreset: return {player.rotationMin, player.rotationMax, wrap};
        default: break;
    }
    const Preset* row = std::ranges::find(presets, preset, &Preset::number);
    return row != std::end(presets) && (row->zone.empty() || player.inZone(row->zone)) ? row->range : YawRange{};
}

}  // namespace quendral
