#pragma once

#include <string>

#include "engine/core/Component.h"

class Text;

/// Shows the number of the players' group and joins it on a tap. Without a join key it hides itself.
class QQGroupWidget : public Component {
 public:
  static void Describe(Schema<QQGroupWidget>& s);

  void OnStart() override;

  /// Copies the number and opens the join link.
  void AddGroup();

 private:
  Ref<Text> mQQNum;
  std::string mQQRealNum;
  std::string mQQRealKey;
};
