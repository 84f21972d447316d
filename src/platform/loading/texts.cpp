// What the game says, in each of its languages.
#include "platform/loading/texts.hpp"

#include "platform/loading/arithmetic.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {

REGISTER(Wording) { type.folder("texts"); }

void Wording::onLoaded(const Value& definition) {
    // A definition that is no map is spelt once and kept for both languages, so `Play` reads the
    // same in English and Russian; a map may hold just the two language keys.
    if (!definition.is(Value::Kind::Map)) {
        english_ = russian_ = spelling(definition);
        return;
    }
    definition.allowKeys({"English", "Russian"});
    english_ = spelling(definition.at("English"));
    russian_ = spelling(definition.at("Russian"));
}

const std::string& wording(std::string_view key, std::string_view language) { return named<Wording>(key).in(language); }

}  // namespace quendral
