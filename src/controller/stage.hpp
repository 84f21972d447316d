// Short ways for rows and handlers to reach what the world files name. A missing thing is a reported fault.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/scene.hpp"

namespace quendral {

using Action = std::function<void()>;
using Test = std::function<bool()>;

/// One name or several, as a table's cell.
class Names {
public:
    Names() = default;
    Names(const char* name) : names_{name} {}
    Names(std::string_view name) : names_{name} {}
    Names(std::initializer_list<std::string_view> names) : names_(names) {}

    bool empty() const { return names_.empty(); }
    bool has(std::string_view name) const;
    bool anyOr(std::string_view name) const { return empty() || has(name); }
    auto begin() const { return names_.begin(); }
    auto end() const { return names_.end(); }

private:
    std::vector<std::string_view> names_;
};

Object& thing(std::string_view id);
Animator& animator(std::string_view id);
AudioSource& sound(std::string_view id);

void show(const Names& ids);
void hide(const Names& ids);
void setCollider(std::string_view id, bool enabled);
void setMaterial(std::string_view rendererId, std::string_view material);

/// Shows a state's last pose at once.
void PlayAtEnd(Animator& animator, std::string_view state, int layer = 0);

}  // namespace quendral
