#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/PointerEvents.h"
#include "util/RandomHelper.h"

/// The seldom needed half of the helpers: texts from files and the network, mail, plane geometry and pointer events.
namespace EngineHelper {

using RandomHelper::RandomItem;
using RandomHelper::RandomRange;

/// A data asset straight from the package, without the resource manager; null when there is no such `T`.
template <class T>
std::shared_ptr<T> GetAssetConfig(std::string_view path) {
  return Resources::LoadAsset<T>(path);
}

/// These log a failure and answer an empty text. The first reads the packaged file `fullPath` + ".csv".
std::string GetTextForStreamingAssets(const std::string& fullPath);
std::string GetTextForFullPath(const std::string& fullPath);
Routine GetTextForRemote(std::string url, std::function<void(const std::string&)> callback);

/// Sends in the background, over TLS; a failure is only logged.
void SendEmail(const std::string& smtpAddress, int port, const std::string& subject, const std::string& toEmail,
               const std::string& fromEmail, const std::string& password, const std::string& content);
/// The hardware address of the first network interface that has one, in capital hexadecimal digits.
std::string GetMacAddress();

/// Replaces the tween's completion action.
Routine WaitUntilAnimCompleted(Tween tween);

/// Where the lines through two segments cross. (0, 0) when both are vertical or both horizontal, and with `isInside`
/// also when the crossing is not on both segments.
Vec2 GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside);
/// Whether (x, y) lies in the box that the segment spans.
bool IsInsideLine(Vec2 start, Vec2 end, float x, float y);
/// The distance from `position` to the segment.
double PointToLine(Vec2 point1, Vec2 point2, Vec2 position);

/// The topmost node under the pointer other than the one that the event was raised on; null when there is none.
Node* NextUnderPointer(const PointerEvent& data);
/// Hands the event on to that node.
template <class Handler>
void PassEvent(const PointerEvent& data, void (Handler::*handler)(const PointerEvent&)) {
  if (const Node* next = NextUnderPointer(data)) PointerEvents::Send(next, handler, data);
}

}  // namespace EngineHelper
