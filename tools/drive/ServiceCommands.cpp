// The commands that start adverts and read the analytics events.

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/rules/AdvertRules.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "model/api/ResourceApi.h"
#include "tools/drive/Script.h"
#include "util/Utils.h"

namespace {

// Reads the file afresh on each call, so a repeated test sees events added since. A file that
// cannot be opened gives an empty list.
std::vector<nlohmann::json> ReportedEvents() {
  const std::string name = Settings::Get("analytics_file");
  if (name.empty()) throw std::runtime_error("events are kept only with --set analytics_file=FILE");
  std::vector<nlohmann::json> events;
  std::ifstream file(Application::DataFolder() / name);
  for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

/// `pattern` is "name" or "name:key=value".
bool Matches(const nlohmann::json& event, const std::string& pattern) {
  // For "finish:result=win", the event must be named "finish" and its parameter "result" must be
  // the string "win".
  const auto parts = Utils::ParseList<std::string>(pattern, ':');
  if (event["event"] != parts.at(0)) return false;
  if (parts.size() == 1) return true;
  const auto parameter = Utils::ParseList<std::string>(parts[1], '=');
  return event["params"].value(parameter.at(0), "") == parameter.at(1);
}

const ScriptCondition kEvents("events", [](Driver&, Arguments& arguments) {
  std::vector<std::string> patterns = {arguments.Word()};
  while (!arguments.IsEmpty()) patterns.push_back(arguments.Word());
  return [patterns] {
    const std::vector<nlohmann::json> events = ReportedEvents();
    // Compares the patterns with the newest events, in order: patterns A B match X A B but not A B
    // X. The size check comes first, as the subtraction would otherwise go before the beginning.
    return events.size() >= patterns.size() &&
           std::equal(events.end() - Count(patterns), events.end(), patterns.begin(), Matches);
  };
});

const ScriptCommand kAdvert("advert", [](Driver&, Arguments& arguments) {
  const std::string placement = arguments.Word();
  const std::string prop = arguments.Word();
  const int count = arguments.Integer();
  // All arguments are read before the advert starts, so a bad count fails first. The callback
  // holds copies and does not depend on this command's locals.
  GameFunction::ShowRewardAd(placement, [prop, count] { ApiHelper::UpdateProps(prop, count); });
});

}  // namespace
