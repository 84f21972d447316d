/*
 * Names the analytics events and starts the client that receives them.
 */
#include "aids/services/events.hpp"

#include "platform/scene/classes.hpp"
#include "platform/services/analytics.hpp"

namespace quendral {

void LogRateEvent() { analytics().logEvent("Rate the Game"); }
void LogLastSceneEvent() { analytics().logEvent("Reached Last Scene"); }
void LogFinishedGameEvent() { analytics().logEvent("Finished The Game"); }
void OpenedInstagramEvent() { analytics().logEvent("Opened Instagram"); }

/// Starts the client, and holds the game while the client covers it.
class AnalyticsScript : public Component {
public:
    void onCreate() override {
        if (analytics().initialised()) return analytics().activateApplication();
        // `shown` speaks of the game, not of the client: false sets the time scale to 0, and true
        // sets it to 1 whatever it was before.
        analytics().initialise(onInitialised, [](bool shown) { engine().timeScale = shown ? 1 : 0; });
    }

private:
    // Being called does not prove success, so the client is asked again before it is activated.
    static void onInitialised() {
        if (!analytics().initialised()) return logLine("Couldn't initialize");
        analytics().activateApplication();
    }
};

REGISTER(AnalyticsScript) {}

}  // namespace quendral
