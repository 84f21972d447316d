// The game's analytics events.
#pragma once

namespace quendral {

void LogRateEvent();
void LogLastSceneEvent();
void LogFinishedGameEvent();
void OpenedInstagramEvent();

}  // namespace quendral
