/*
 * Runs the mixing puzzle as a cycle: startTimer flips the arrows and resets the four middle
 * colours, choices at the panels overwrite them, and TimeIsOver starts the PortalsMix routine,
 * which shuts doors, announces the colours and lets them flow one way. The colour strings are the
 * state and the animators only show it; crossings.cpp reads sidePortalColor and mixedPortalColor
 * to decide where a portal leads. The processing flag spans the cycle and keeps a second one from
 * starting.
 */
#include "puzzles/portals/colour_mixer.hpp"

#include <algorithm>
#include <cctype>

#include "aids/hints/hint_manager.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

std::string_view asShown(std::string_view colour) { return colour == "trueGreen" ? "green" : colour; }

/// What a colour is in l2 or r2 when it has come from an end.
std::string_view fromEnd(std::string_view colour) { return colour == "green" ? "trueGreen" : colour; }

/// Green chosen at the panel of r2 does not take.
std::string_view asInR2(std::string_view colour) { return colour == "green" ? "purple" : asShown(colour); }

void release(Animator& panel) {
    for (const auto colour : portalColours) {
        if (panel.isIn(namedAfter(colour, "ButtonPress"))) panel.play(namedAfter(colour, "ButtonRelease"));
    }
}

const QuickSolutionEntry quickSolution("PortalsEndPartMaze", [] { colourMixer().showAsSolved(); });

}  // namespace

// False for "null", so an unlit portal passes nothing on, and false for "trueGreen", which carry()
// therefore puts through asShown() before asking.
bool isPortalColour(std::string_view word) { return std::ranges::find(portalColours, word) != std::end(portalColours); }

std::string namedAfter(std::string_view colour, std::string_view rest) {
    std::string name = std::string(colour).append(rest);
    name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

void PortalsEndPartMaze::choose(Animator& panel, std::string& chosen, std::string_view colour) {
    // A press counts only once the panel's current state has played through and no transition is
    // under way, so a quick second press is dropped and the chosen colour stays.
    if (panel.state().normalizedTime <= 1 || panel.inTransition()) return;
    panel.play(namedAfter(colour, "ButtonPress"));
    chosen = colour;
}

void PortalsEndPartMaze::startTimer() {
    timerButton->setBool("pressed", true);
    if (processing) return;
    for (const auto& panel : {l2, l2Mirror, l, lMirror, r, rMirror, r2, r2Mirror}) release(*panel);
    arrowsDir = arrowsDir == "in" ? "apart" : "in";
    showArrows();
    // A panel left alone thus counts as purple when the time is up.
    l2Color = lColor = rColor = r2Color = "purple";
    timerAS->clip = timerAC;
    timerAS->loop = true;
    timerAS->play();
    timerScreenAnim->speed = 1;
    timerScreenAnim->play("TimerBar", 0, 0);
    processing = true;
}

// Rewinds the bar and freezes it at zero speed. The end clip is only loaded here: TimeIsOver plays
// it, while showAsSolved stops the source instead.
void PortalsEndPartMaze::stopTimer() const {
    timerScreenAnim->play("TimerBar", 0, 0);
    timerScreenAnim->speed = 0;
    timerAS->clip = timeIsOverAC;
    timerAS->loop = false;
}

void PortalsEndPartMaze::TimeIsOver() {
    stopTimer();
    timerAS->play();
    start(PortalsMix());
}

void PortalsEndPartMaze::show(Animator& mixer, std::string_view colour) const {
    const int layer = &mixer == r3SaveMixer.get() ? 1 : 0;
    if (!isPortalColour(colour) || mixer.isIn(namedAfter(colour, "Portal"), layer)) return;
    mixer.setTrigger(colour);
    if (&mixer == sidePortal.get() || &mixer == mixedPortal.get()) mixer.setTrigger(std::string(colour) + "2");
}

void PortalsEndPartMaze::showArrows() const {
    const bool apart = arrowsDir == "apart";
    Material& onLeft = apart ? *leftArrowMaterial : *rightArrowMaterial;
    Material& onRight = apart ? *rightArrowMaterial : *leftArrowMaterial;
    arrow1Screen->setMaterial(onLeft);
    arrow2Screen->setMaterial(onRight);
    arrow3Screen->setMaterial(onRight);
    for (const auto& screen : leftChartArrows) screen->setMaterial(onLeft);
    for (const auto& screen : rightChartArrows) screen->setMaterial(onRight);
}

/// A door shuts before the flow that will take the purple from behind it.
void PortalsEndPartMaze::closeDoors() const {
    if (arrowsDir != "apart") {
        // Equal ends arrive as equal middles, so meet() is about to give the mixed portal their
        // colour; unless that is purple, neither it nor the side portal will have purple left.
        const bool endsMatch = r3SaveColor == sidePortalColor && isPortalColour(r3SaveColor);
        if (endsMatch && r3SaveColor != "purple") purplePortalDoorAnim->setBool("open", false);
    } else if (lColor != "purple") {
        // Until the mixed portal is alight the side portal is the only way back to the timer.
        if (hasMixed()) sidePortalDoorAnim->setBool("open", false);
        if (mixedPortalColor != "purple") purplePortalDoorAnim->setBool("open", false);
    }
}

void PortalsEndPartMaze::announce(Animator& mirror, Animator& mixer, std::string_view colour) const {
    if (!isPortalColour(colour)) return;
    mirror.play(namedAfter(colour, "ButtonPress"), 0, 0);
    show(mixer, &mixer == r2Mixer.get() ? asInR2(colour) : colour);
}

// The tagged word is stored but the plain one shown: "trueGreen" goes into `into` while the mixer
// turns green. A word such as "null" leaves target, mixer and sound untouched.
void PortalsEndPartMaze::carry(std::string_view colour, std::string& into, Animator& mixer, AudioSource& hiss) const {
    if (!isPortalColour(asShown(colour))) return;
    hiss.play();
    into = colour;
    show(mixer, asShown(colour));
}

void PortalsEndPartMaze::carryToEnds() {
    if (l2Color == "purple") {
        sidePortalDoorAnim->setBool("open", true);
        purplePortalDoorAnim->setBool("open", true);
    }
    carry(l2Color, sidePortalColor, *sidePortal, *mixerL3AS);
    carry(r2Color, r3SaveColor, *r3SaveMixer, *mixerR3AS);
}

void PortalsEndPartMaze::carryToMiddle() {
    // Only green tagged by fromEnd() passes: "trueGreen" in r2 reaches r as "green", whereas an
    // untagged "green" reaches it as "purple".
    carry(asInR2(r2Color), rColor, *rMixer, *mixerR2AS);
    // An untagged green in l2 is held back altogether, and l keeps the colour it had.
    if (l2Color != "green") carry(asShown(l2Color), lColor, *lMixer, *mixerL2AS);
}

void PortalsEndPartMaze::meet() {
    if (lColor == rColor && isPortalColour(lColor)) {
        mixerRAS->play();
        carry(lColor, mixedPortalColor, *mixedPortal, *mixerLAS);
    }
    // Comes after carry() so that mixedPortalColor is already the new one. With l, r, side and
    // mixed all "blue" the door shuts; a purple left among the four keeps it as it is, unless l
    // and r are both purple, which opens it.
    if (lColor == "purple" && rColor == "purple") {
        purplePortalDoorAnim->setBool("open", true);
    } else if (!Names{lColor, rColor, sidePortalColor, mixedPortalColor}.has("purple")) {
        purplePortalDoorAnim->setBool("open", false);
    }
}

// Green needs two flows: apart takes it from l and r to both ends as "green", then in brings it
// back through l2 and r2 as "trueGreen" to l and r, where meet() lights the mixed portal. The
// colours start to flow after 4.5 seconds; with the final wait the routine lasts about 8.3 seconds
// apart and 10.1 in.
Routine PortalsEndPartMaze::PortalsMix() {
    constexpr double flowTime = 1.8;
    processing = true;
    closeDoors();
    announce(*l2Mirror, *l2Mixer, "purple");
    co_await seconds(1);
    announce(*r2Mirror, *r2Mixer, r2Color);
    co_await seconds(1);
    announce(*lMirror, *lMixer, lColor);
    co_await seconds(1);
    announce(*rMirror, *rMixer, rColor);
    co_await seconds(0.5);
    arrowsAnim->play(arrowsDir == "apart" ? "ArrowsApart" : "ArrowsIn");
    co_await seconds(1);

    if (arrowsDir == "apart") {
        carry(rColor, r2Color, *r2Mixer, *mixerR2AS);
        carry(lColor, l2Color, *l2Mixer, *mixerL2AS);
        co_await seconds(flowTime);
        carryToEnds();
    } else {
        carry(fromEnd(r3SaveColor), r2Color, *r2Mixer, *mixerR3AS);
        carry(fromEnd(sidePortalColor), l2Color, *l2Mixer, *mixerL3AS);
        co_await seconds(flowTime);
        carryToMiddle();
        co_await seconds(flowTime);
        meet();
    }
    arrowsAnim->setTrigger("Idle");
    co_await seconds(2);
    processing = false;
}

void PortalsEndPartMaze::showAsSolved() {
    stopTimer();
    timerAS->stop();
    // A flow still under way would go on to overwrite the colours set below.
    stopAllRoutines();
    arrowsAnim->setTrigger("Idle");
    for (const auto& mixer : {l2Mixer, lMixer, rMixer, r2Mixer, r3SaveMixer, mixedPortal}) show(*mixer, "green");
    show(*sidePortal, "purple");
    sidePortalColor = "purple";
    mixedPortalColor = "green";
    purplePortalDoorAnim->setBool("open", true);
    sidePortalDoorAnim->setBool("open", true);
}

REGISTER(PortalsEndPartMaze) {
    type.singleton();
    OPERATION(TimeIsOver);
}

}  // namespace quendral
