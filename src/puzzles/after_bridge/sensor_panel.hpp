// A panel of sensors that stay lit once the laser has touched them. Exactly its pattern must be lit.
#pragma once

#include "controller/save_manager.hpp"

namespace quendral {

class SensorPanel : public Component {
public:
    struct Layout {
        std::string_view sensorPrefix;  ///< Followed by "row.column", both from 1.
        std::size_t columns;
        std::string_view pattern;  ///< For each sensor: '#' lit, '.' dark, '?' either.
        std::string_view sound;
        std::string_view sensorKey;  ///< Followed by the sensor's index.
        std::size_t saved;           ///< Which of its puzzle's saved flags is its own.
    };
    const Layout* layout = nullptr;

    FIELD(std::vector<bool>, shoudSensoractivate);
    FIELD(std::vector<Ref<Object>>, activated);
    FIELD(std::vector<Ref<Object>>, deactivated);
    FIELD(bool, completed);

    /// Lights the sensor of that name, and says whether the panel has one.
    bool receiveBeam(std::string_view sensor);
    void reset();
    void solve();
    void save() const;
    void restore();

    void onCreate() override;
    void update() override;

private:
    void light(std::size_t sensor, bool lit);
    void recordSolved();
    std::string keyOf(std::size_t sensor) const;
};

SensorPanel& rightPanel();  ///< Feeds the red generator.
SensorPanel& leftPanel();   ///< Feeds the yellow one.

}  // namespace quendral
