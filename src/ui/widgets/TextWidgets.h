#pragma once

#include <string>

#include "engine/core/Component.h"
#include "ui/MessageManager.h"

class Text;

/// Makes the text on its node count smoothly to a new number.
class NumberComponent : public Component {
 public:
  static void Describe(Schema<NumberComponent>& s);

  int GetNumber() const { return mNumber; }
  void SetNumber(int number);
  void ForceSetNumber(int number);
  /// Starts the count over from the value shown, after a change of `mSpeed`.
  void UpdateSpeed();

  void OnCreate() override;
  void OnUpdate() override;

  float mSpeed = 1;

 private:
  Ref<Text> mText;
  int mNumber = 0;
  float mTime = 0;
  float mCurNumber = 0;
  float mCurSpeed = 0;
};

/// Rewrites the text on its node to read down columns. A number, with its percent sign, stays in one place.
class VirticalText : public Component {
 public:
  static std::string InColumns(std::string_view text, int rows);

  void UpdteText();

  void OnStart() override { UpdteText(); }
  void OnUpdate() override { UpdteText(); }

 private:
  std::string mOldText;
};

/// Marks a text for translation and hears when the language changes. The game speaks one language, so the text stays.
class TranslationTextComponent : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<TranslationTextComponent>& s);

  void UpdateText() {}

  void OnStart() override;
  void MessageCallbackHandler(const std::string&, const std::any&) override { UpdateText(); }

 private:
  std::string TextID;
};
