/*
 * Hands out bitmaps of a drawing and paints only when no kept bitmap will do. Reading first looks
 * for a living picture with the same definition text, so equal definitions end at one Shared,
 * which keeps its bitmaps by their longer side. Asking for a bitmap drops those in an old
 * language, settles the side, and then looks for a kept one.
 */
#include "platform/drawing/picture.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/drawing/strokes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/language.hpp"

namespace quendral {

struct Picture::Shared {
    Value definition;
    Drawing drawing;
    bool worded = false;
    std::string language;
    std::map<int, SharedBitmap> bySide;
};

// Steps are half octaves: 300 gives 16.46 of them, rounded up to 17, and so 363 pixels.
int steppedSide(double pixels) {
    const double halfOctaves = std::ceil(2 * std::log2(std::clamp(pixels, 16.0, longestBitmapSide)));
    return std::ceil(std::exp2(halfOctaves / 2));
}

SharedBitmap Picture::bitmap(double longerSide) const {
    if (!shared_) return nullptr;
    if (shared_->worded && shared_->language != interfaceLanguage()) {
        shared_->language = interfaceLanguage();
        shared_->bySide.clear();
    }
    const bool hasEdges = std::ranges::any_of(shared_->drawing.strokes,
                                              [](const Stroke& stroke) { return stroke.kind != Stroke::Kind::Glow; });
    const int side = longerSide > 0 && hasEdges ? steppedSide(longerSide) : static_cast<int>(shared_->drawing.pixels);
    const auto painted = shared_->bySide.lower_bound(side);
    // A larger bitmap serves while it is less than twice the side: one of 363 pixels answers for
    // 256, but not for 128.
    if (painted != shared_->bySide.end() && painted->first < 2 * side) return painted->second;
    return shared_->bySide[side] = std::make_shared<Bitmap>(paint(shared_->drawing, side));
}

Picture Codec<Picture>::read(const Value& value, const Scope& scope) {
    struct Known : System {
        // Weak, so that the bitmaps go with the last picture that uses them.
        std::map<std::string, std::weak_ptr<Picture::Shared>> byDefinition;
    };
    Picture picture;
    if (value.is(Value::Kind::Nothing)) return picture;

    auto& known = engine().system<Known>().byDefinition[value.toString()];
    picture.shared_ = known.lock();
    if (picture.shared_) return picture;

    Drawing drawing = readDrawing(value, scope);
    const bool worded = std::ranges::any_of(drawing.strokes, [](const Stroke& stroke) { return bool{stroke.wording}; });
    known = picture.shared_ = std::make_shared<Picture::Shared>(Picture::Shared{value, std::move(drawing), worded});
    return picture;
}

Value Codec<Picture>::show(const Picture& picture) { return picture ? picture.shared_->definition : Value(); }

}  // namespace quendral
