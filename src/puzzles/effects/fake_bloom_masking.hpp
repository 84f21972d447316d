// A glow, drawn as an image, that fades in and out.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Image;

class FakeBloomMasking : public Component {
public:
    FIELD(Ref<Image>, bloom);
    FIELD(double, returnValue, 1);     ///< The alpha that it fades in to.
    FIELD(double, maskingSpeed, 0.1);  ///< The share of the rest that one frame covers.
    FIELD(bool, test);                 ///< Setting it fades the glow out.
    FIELD(bool, test2, true);          ///< Clearing it fades the glow in.

    Routine MaskBloom(bool mask);
    /// Ends a running fade and starts this one.
    void fade(bool mask);

    void onCreate() override;
    void update() override;

private:
    Color lerpColor_{};
};

}  // namespace quendral
