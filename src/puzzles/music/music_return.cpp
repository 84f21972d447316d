// The music has faded out on the way to the dungeon, the portals and the ending. It comes back soon after they begin.
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

const AreaEntry quietScenes([] {
    return Area{.scenes = {"FirstDungeon", "Portals", "EndScene"}, .onCreate = [] { rig().invoke("MusicBoxOn", 2); }};
});

}  // namespace

EXTEND(RotateCam) {
    type.operation("MusicBoxOn", [] {
        auto& music = instance<MusicBox>();
        music.musicBox->volume = 1;
        music.setEnabled(true);
    });
}

}  // namespace quendral
