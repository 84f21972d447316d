// Inert things that take the place of missing ones, so that a fault in the world never crashes the game.
#pragma once

#include <map>

#include "platform/scene/component.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

/// One for each class. They get no hooks, their object stays inactive, and handles to them are empty.
class StandIns : public System {
public:
    Referable& of(std::string_view className);
    void clear();

private:
    Object& object();
    std::unique_ptr<Referable> make(std::string_view className);

    std::unique_ptr<Object> object_;
    std::map<std::string, std::unique_ptr<Referable>, std::less<>> byClass_;
};

/// Reports the fault and gives the stand-in of that class.
Referable& missing(std::string_view className, const std::string& fault);

}  // namespace quendral
