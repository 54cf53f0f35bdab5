/*
 * Holds text components that rewrite the label on their own node. The counter keeps a target and a
 * shown value, and each update moves the second towards the first. The column layout remembers its
 * own output, so it works again only when someone else changes the text.
 */
#include "ui/widgets/TextWidgets.h"

#include "data/Constant.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kCountPerSecond = 1000;
constexpr float kCloseEnough = 0.1f;

bool IsNumeric(char byte) { return byte >= '0' && byte <= '9'; }
// True for the bytes of a UTF-8 character after its first, which must stay with it.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void NumberComponent::Describe(Schema<NumberComponent>& s) { s.Field("mSpeed", &NumberComponent::mSpeed); }

void NumberComponent::OnCreate() { mText = GetComponent<Text>(); }

void NumberComponent::SetNumber(int number) {
  mNumber = number;
  UpdateSpeed();
}

void NumberComponent::UpdateSpeed() {
  // The smoothing time grows with the distance: from 0 to 5000 at a speed of 1 it is 5.
  mTime = std::abs(mNumber - mCurNumber) / kCountPerSecond / mSpeed;
  mCurSpeed = 0;
}

void NumberComponent::ForceSetNumber(int number) {
  mNumber = number;
  mCurNumber = static_cast<float>(number);
  mText->text = std::to_string(number);
}

void NumberComponent::OnUpdate() {
  const auto target = static_cast<float>(mNumber);
  if (mCurNumber == target) return;
  mCurNumber = SmoothDamp(mCurNumber, target, mCurSpeed, mTime, Clock::DeltaTime());
  // Snaps at the end, so that the equality test above can stop the updates.
  if (std::abs(mCurNumber - target) <= kCloseEnough) mCurNumber = target;
  mText->text = std::to_string(ToInt(mCurNumber));
}

std::string VirticalText::InColumns(std::string_view text, int rows) {
  std::vector<std::string> lines(rows);
  int row = -1;
  char previous = 0;
  for (const char byte : text) {
    // With 2 rows, "AB25%" puts A in row 0, B in row 1 and the whole of 25% in row 0 again.
    const bool sameCell = ContinuesCharacter(byte) || (IsNumeric(previous) && (IsNumeric(byte) || byte == '%'));
    if (!sameCell || row < 0) row = (row + 1) % rows;
    lines[row] += byte;
    previous = byte;
  }
  std::string columns;
  for (const std::string& line : lines) columns += line + "\n";
  return columns;
}

void VirticalText::UpdteText() {
  Text* label = GetComponent<Text>();
  // A font size below 1 could become a zero divisor in the next line.
  if (!label || label->text == mOldText || label->fontSize < 1) return;
  const int rows = ToInt(GetNode()->Size().y) / ToInt(label->fontSize);
  if (rows > 0) label->text = mOldText = InColumns(label->text, rows);
}

void TranslationTextComponent::Describe(Schema<TranslationTextComponent>& s) {
  s.Field("TextID", &TranslationTextComponent::TextID);
}

void TranslationTextComponent::OnStart() {
  UpdateText();
  MessageManager::Instance->AddListener(Constant::MSG_CHANGE_LANGUAGE, this);
}
