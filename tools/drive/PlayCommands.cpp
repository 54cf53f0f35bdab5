// The commands that act as a player, and those that steer the run.

#include "tools/drive/Script.h"

namespace {

const ScriptCommand kTap("tap", [](Driver& driver, Arguments& arguments) { driver.Tap(arguments.Point()); });

std::vector<Vec2> ReadLine(Arguments& arguments) {
  // Braces evaluate from left to right, so the two points come in the order written; as arguments
  // of a function call they might not.
  std::vector<Vec2> points = {arguments.Point(), arguments.Point()};
  while (!arguments.IsEmpty()) points.push_back(arguments.Point());
  return points;
}

const ScriptCommand kDraw("draw", [](Driver& driver, Arguments& arguments) { driver.Draw(ReadLine(arguments)); });

// The press stays down after this, so the commands up to `release` run while it is held.
const ScriptCommand kHold("hold", [](Driver& driver, Arguments& arguments) { driver.Hold(ReadLine(arguments)); });

const ScriptCommand kRelease("release",
                             [](Driver& driver, Arguments& arguments) { driver.Release(arguments.Point()); });

const ScriptCommand kPress("press", [](Driver& driver, Arguments& arguments) {
  // Read before the call, since C++ does not fix the order in which arguments are evaluated and
  // the ordinal might take the name's word.
  const std::string name = arguments.Word();
  driver.Press(name, arguments.IsEmpty() ? 0 : arguments.Integer());
});

const ScriptCommand kType("type", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); });

const ScriptCommand kBack("back", [](Driver& driver, Arguments&) { driver.Back(); });

const ScriptCommand kFocus("focus", [](Driver& driver, Arguments& arguments) {
  // `off` is tried only if `on` did not match; any other word fails before the focus changes.
  const bool on = arguments.Accept("on");
  if (!on && !arguments.Accept("off")) throw std::runtime_error("expected on or off");
  driver.SetFocus(on);
});

const ScriptCommand kWait("wait", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); });

const ScriptCommand kQuit("quit", [](Driver& driver, Arguments&) { driver.Quit(); });

void Away(Driver& driver, Arguments& arguments) { driver.Away(arguments.Number()); }
const ScriptCommand kAway("away", Away, ScriptCommand::kNothing);

void Restart(Driver& driver, Arguments&) {
  // `Start` drops a running game as if it had been killed; the step after it lets the new one run
  // a frame before the next command.
  driver.Start();
  driver.Step();
}
const ScriptCommand kRestart("restart", Restart, ScriptCommand::kNothing);

// This leaves the game stopped.
void Forget(Driver& driver, Arguments&) { driver.ForgetPlayer(); }
const ScriptCommand kForget("forget", Forget, ScriptCommand::kNothing);

// Works only from here on, so it belongs before the command that causes the error.
void Allow(Driver& driver, Arguments& arguments) { driver.Allow(arguments.Rest()); }
const ScriptCommand kAllow("allow", Allow, ScriptCommand::kNothing);

void Include(Driver& driver, Arguments& arguments) { driver.RunFile(arguments.Word()); }
const ScriptCommand kInclude("include", Include, ScriptCommand::kNothing);

}  // namespace
