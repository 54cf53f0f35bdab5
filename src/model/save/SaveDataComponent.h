#pragma once

#include "ui/CustomBehaviour.h"
#include "ui/MessageManager.h"

/// The autosave: once a minute, when the game is hidden and when it quits.
class SaveDataComponent : public CustomBehaviour, public IMessageHandler {
 public:
  /// Asks everybody on the bus to save, and brings the result to the disk. Tells the player when that fails.
  void SaveGameData();

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
};
