// The target of the calls made at waypoints. A zone adds those that only its own walks make.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class PathEvents : public Component {
public:
    /// Ends the walk and drops a waiting tap.
    static void OnTheWayFalse();
    /// Ends the walk and keeps a waiting tap if the viewpoint reached allows it.
    static void OnWayFalseWithoutColliderChange();
    static void StopAllAudioSources();

    /// Turns the view toward a second look target on the way, unless the player has taken the view over.
    static void retargetUndragged(std::string_view look);
};

}  // namespace quendral
