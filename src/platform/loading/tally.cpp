// Bounds what one load may make.
#include "platform/loading/tally.hpp"

#include <fmt/core.h>

namespace quendral {
namespace {

// One count per thread: the outermost living tally sits here, and one opened inside it leaves the
// pointer alone, so whatever is made lands in the outer count.
thread_local Tally* current = nullptr;

}  // namespace

Tally::Tally() : outer_(current) {
    if (!outer_) current = this;
}

Tally::~Tally() {
    if (!outer_) current = nullptr;
}

void Tally::add(std::int64_t things, Origin origin) {
    if (!current) return;
    current->made_ += things;
    if (current->made_ > mostMade) {
        throw BadValue(origin,
                       fmt::format("this makes more than {} objects, components and values in one load", mostMade));
    }
}

}  // namespace quendral
