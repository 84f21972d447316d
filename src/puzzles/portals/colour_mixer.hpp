// The portals' last puzzle. Seven portals are piped in a row:
//
//     side portal - l2 - l - mixed portal - r - r2 - save mixer
//
// The timer turns the four mixers purple and reverses the arrows; while it runs the panels can recolour them. Then
// the colours flow: apart, from l and r to the two ends, or in, from the ends to the middle, where two equal ones light
// the mixed portal. A green mixed portal is the way out.
#pragma once

#include <string>

#include "controller/stage.hpp"
#include "platform/drawing/renderer.hpp"

namespace quendral {

class PortalsEndPartMaze : public Component {
public:
    using Screens = std::vector<Ref<Renderer>>;

    FIELD(bool, processing);  ///< From the timer's start to the end of the flow.
    FIELD(Ref<Animator>, timerButton);
    FIELD(Ref<Animator>, timerScreenAnim);

    // The panels, and their mirrors under the mixers.
    FIELD(Ref<Animator>, l2);
    FIELD(Ref<Animator>, l);
    FIELD(Ref<Animator>, r);
    FIELD(Ref<Animator>, r2);
    FIELD(Ref<Animator>, l2Mirror);
    FIELD(Ref<Animator>, lMirror);
    FIELD(Ref<Animator>, rMirror);
    FIELD(Ref<Animator>, r2Mirror);

    FIELD(Ref<Animator>, l2Mixer);
    FIELD(Ref<Animator>, lMixer);
    FIELD(Ref<Animator>, rMixer);
    FIELD(Ref<Animator>, r2Mixer);
    FIELD(Ref<Animator>, r3SaveMixer);
    FIELD(Ref<Animator>, mixedPortal);
    FIELD(Ref<Animator>, sidePortal);
    FIELD(Ref<Animator>, purplePortalDoorAnim);
    FIELD(Ref<Animator>, sidePortalDoorAnim);

    FIELD(Ref<Renderer>, arrow1Screen);
    FIELD(Ref<Renderer>, arrow2Screen);
    FIELD(Ref<Renderer>, arrow3Screen);
    FIELD(Screens, leftChartArrows);  ///< The charts repeat the arrows of each side.
    FIELD(Screens, rightChartArrows);
    FIELD(Ref<Material>, rightArrowMaterial);
    FIELD(Ref<Material>, leftArrowMaterial);
    FIELD(Ref<Animator>, arrowsAnim);

    FIELD(Ref<AudioSource>, timerAS);
    FIELD(Ref<AudioSource>, mixerRAS);
    FIELD(Ref<AudioSource>, mixerR2AS);
    FIELD(Ref<AudioSource>, mixerR3AS);
    FIELD(Ref<AudioSource>, mixerLAS);
    FIELD(Ref<AudioSource>, mixerL2AS);
    FIELD(Ref<AudioSource>, mixerL3AS);
    FIELD(Ref<AudioClip>, timerAC);
    FIELD(Ref<AudioClip>, timeIsOverAC);

    // Green that has come in from an end is "trueGreen" in l2 and r2; only that gets any further.
    FIELD(std::string, l2Color);
    FIELD(std::string, lColor);
    FIELD(std::string, rColor);
    FIELD(std::string, r2Color);
    FIELD(std::string, r3SaveColor, "red");
    FIELD(std::string, sidePortalColor, "null");
    FIELD(std::string, mixedPortalColor, "null");
    FIELD(std::string, arrowsDir, "apart");

    bool hasMixed() const { return mixedPortalColor != "null"; }

    /// Presses a colour's button on a panel whose last movement is over.
    static void choose(Animator& panel, std::string& chosen, std::string_view colour);
    void startTimer();
    void TimeIsOver();
    void showAsSolved();

    /// Does nothing with a word that is no colour.
    void show(Animator& mixer, std::string_view colour) const;
    void showArrows() const;

private:
    Routine PortalsMix();
    void stopTimer() const;
    void closeDoors() const;
    void announce(Animator& mirror, Animator& mixer, std::string_view colour) const;
    void carry(std::string_view colour, std::string& into, Animator& mixer, AudioSource& hiss) const;
    void carryToEnds();
    void carryToMiddle();
    void meet();
};

inline PortalsEndPartMaze& colourMixer() { return instance<PortalsEndPartMaze>(); }

inline constexpr std::string_view portalColours[] = {"purple", "blue", "orange", "green", "red"};

bool isPortalColour(std::string_view word);
/// "blue" and "Button" give "BlueButton".
std::string namedAfter(std::string_view colour, std::string_view rest);

}  // namespace quendral
