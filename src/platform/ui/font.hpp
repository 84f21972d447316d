// A typeface that the world names.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Font : public Asset {
public:
    static constexpr const char* defaultFile = "DejaVuSans.ttf";

    FIELD(std::string, file, defaultFile);  ///< One of the system's DejaVu files.

    void onLoaded(const Value& definition) override;
};

}  // namespace quendral
