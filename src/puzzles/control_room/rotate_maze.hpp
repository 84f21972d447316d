// One of the four symbol machines: a column of three rings, and a holder that slides along it and slowly sinks. Only
// the ring in the holder can be turned. The machine is right while the holder stands at one ring turned to one side.
#pragma once

#include <array>

#include "controller/stage.hpp"
#include "platform/physics/body.hpp"
#include "puzzles/on_mouse_check.hpp"
#include "puzzles/trigger_sensor.hpp"

namespace quendral {

class RotateMaze : public Component {
public:
    FIELD(Ref<Body>, holder);
    FIELD(Ref<Body>, holderManipulator);  ///< A lever that tips while the holder is driven.
    FIELD(Ref<Object>, holderLamps);      ///< Lit while it stands at a ring.
    FIELD(double, minHolderPos);
    FIELD(double, maxHolderPos);
    FIELD(double, gravity);
    FIELD(bool, useGravity, true);
    FIELD(double, speed, 1);         ///< Drive for each pixel that the finger moves down.
    FIELD(double, holderSpeed, 1);   ///< Upward force for each unit of drive.
    FIELD(double, symbolsSpeed, 1);  ///< Degrees for each pixel.

    FIELD(Ref<Object>, lowerRotator);
    FIELD(Ref<Object>, middleRotator);
    FIELD(Ref<Object>, upperRotator);
    FIELD(Ref<OnMouseCheck>, lowerCheck);
    FIELD(Ref<OnMouseCheck>, middleCheck);
    FIELD(Ref<OnMouseCheck>, upperCheck);
    FIELD(Ref<OnTriggerEnterCheck>, lowerTriggerCheck);
    FIELD(Ref<OnTriggerEnterCheck>, middleTriggerCheck);
    FIELD(Ref<OnTriggerEnterCheck>, upperTriggerCheck);

    // The angles at which one side gives way to the next, and those at which the sides face the player.
    FIELD(double, firstThreshold, 45);
    FIELD(double, secondThreshold, 135);
    FIELD(double, thirdThreshold, 225);
    FIELD(double, fourthThreshold, 315);
    FIELD(double, fifthThreshold, -1);
    FIELD(double, side1, 0);
    FIELD(double, side2, 90);
    FIELD(double, side3, 180);
    FIELD(double, side4, 270);

    FIELD(std::string, rightStage);
    FIELD(int, rightSide);
    FIELD(std::string, stage, "middle");  ///< The ring in the holder; "null" between two.
    FIELD(int, side, 1);                  ///< To which the ring `rightStage` last snapped.

    FIELD(double, movementThreshold, 0.1);  ///< The least turn in a step that is heard.
    FIELD(double, audioFadeTime, 0.4);
    FIELD(double, sfxRefresh, 2);  ///< How far the holder must leave a stop to knock on it again.
    FIELD(Ref<AudioSource>, upperAudioSource);
    FIELD(Ref<AudioSource>, lowerAudioSource);
    FIELD(Ref<AudioSource>, lowerRotatorAudioSource);
    FIELD(Ref<AudioSource>, middleRotatorAudioSource);
    FIELD(Ref<AudioSource>, upperRotatorAudioSource);

    bool isRight() const { return stage == rightStage && side == rightSide; }

    void LowerRotate() { rings_[Lower].swipe = true; }
    void MiddleRotate() { rings_[Middle].swipe = true; }
    void UpperRotate() { rings_[Upper].swipe = true; }

    // One step of a ring's snap.
    void LowerSwipe(int toSide) { swipe(Lower, toSide); }
    void MiddleSwipe(int toSide) { swipe(Middle, toSide); }
    void UpperSwipe(int toSide) { swipe(Upper, toSide); }

    void onLoaded() override;
    void onEnable() override;
    void onPointerEnter() override;
    void fixedUpdate() override;

private:
    enum Level { Lower, Middle, Upper };

    struct Ring {
        std::string_view stage;
        Ref<Object> rotator;
        Ref<OnMouseCheck> check;
        Ref<OnTriggerEnterCheck> sensor;
        Ref<AudioSource> sound;
        bool swipe = false;  ///< It is snapping to a side, or held there.
    };

    static constexpr double stillCheckTime = 0.3;

    void knockAtStops();
    bool turnRing();
    int sideOf(Level level) const;
    void snap();
    void swipe(Level level, int toSide);
    void selectRing();
    void readSensors();
    void followTouch();
    void endTouch();
    void driveHolder();
    void soundTurn(bool moved);
    void silence(const Ring& ring);
    Routine StopAudioSources();

    std::array<Ring, 3> rings_;
    Ring* dragged_ = nullptr;
    bool calculate_ = false;  ///< The touch drives the holder.
    bool firstTime_ = true;   ///< The touch has no reference point yet.
    Vec2 touchReference_{};
    double horizontal_ = 0;  ///< The holder's drive, from the finger's move up or down.
    double vertical_ = 0;    ///< The ring's turn about the upright, from its move across.
    bool upperSFX_ = true;
    bool lowerSFX_ = false;
    bool firstAudio_ = true;
    double time_ = stillCheckTime;
};

}  // namespace quendral
