// Code that runs when an animator enters or leaves a state. A state names it with `hook: ClassName`.
//
//     class Chime : public StateHook { void enter(Animator& animator) override; };
//     REGISTER_STATE_HOOK(Chime);
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#define REGISTER_STATE_HOOK(Class)                                    \
    static const bool entered##Class = ::quendral::StateHook::define( \
        #Class, []() -> std::unique_ptr<::quendral::StateHook> { return std::make_unique<Class>(); })

namespace quendral {

class Animator;

/// Each state has an instance of its own. Both calls come in the animator's turn.
class StateHook {
public:
    virtual ~StateHook() = default;

    virtual void enter(Animator& /*animator*/) {}
    virtual void exit(Animator& /*animator*/) {}

    /// A name defined twice throws, so the program stops as it starts.
    static bool define(std::string_view name, std::function<std::unique_ptr<StateHook>()> make);
    static std::unique_ptr<StateHook> make(std::string_view name);  ///< Null for an unknown name.
};

}  // namespace quendral
