// A compiled shader and its uniforms.
#pragma once

#include <map>
#include <string_view>

#include "platform/host/piece.hpp"

namespace quendral {

class Program {
public:
    /// Throws std::runtime_error if the driver refuses it.
    explicit Program(unsigned features);

    void use() const;

    // These are for the program in use.
    void setView(const View& view);
    void setScreen(const Surface& surface);
    void setSky(const Surface& sky, double shown);

    long viewNumber = -1;  ///< Which view its uniforms hold.

private:
    int location(const char* name);
    void set(const char* name, const Vec3& value);
    void set(const char* name, const Vec4& value);
    void setLamps(const View& view);

    unsigned id_;
    std::map<std::string_view, int> locations_;
};

}  // namespace quendral
