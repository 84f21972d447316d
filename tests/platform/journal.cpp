/*
 * Registers the component as a singleton whose operation appends each word to its text.
 */
#include "journal.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(Journal) {
    type.singleton();
    type.operation("Note", [](Journal& journal, const std::string& word) { journal.words += word; });
}

}  // namespace quendral
