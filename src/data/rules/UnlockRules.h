#pragma once

#include <string>

#include "data/Enums.h"

/// Which features are open, and how the player gets to them.
namespace GameFunction {

/// Whether the player's progress has reached the feature. With `isTip` a closed feature toasts when it opens.
bool IsUIOpen(UIName name, bool isTip);

/// The text that says when a feature opens; empty for one that is always open.
std::string GetUIOpenString(UIName name);

/// The "go" button of a task: takes the player to where that kind of task is done.
void JumpScene(TaskType taskType);

/// Reacts to a lack of the prop: offers it for an advert where that is allowed, else toasts.
void SupplementResoures(const std::string& propsID);

/// Whether advert refills of a short resource are left today.
bool ResourecesIsHasAdsTimes();

/// Opens an http or https address in the system's browser; anything else is ignored.
void OpenUrl(const std::string& url);

}  // namespace GameFunction
