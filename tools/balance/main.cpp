/*
 * Turns the command line into a `Career` or a `Trial` and plays it. Each subcommand writes its
 * options straight into the fields of an object in `main`, and its callback starts `Play` while
 * the line is being parsed, once the values are in. Exactly one subcommand is required.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/balance/Career.h"

namespace {

void AddCareer(CLI::App& app, Career& career) {
  CLI::App& command = *app.add_subcommand("career", "Play day after day from a new save");
  // The default shown in the help is taken from the field itself, so it is set in one place.
  command.add_option("--seed", career.seed, "The seed of all randomness")->capture_default_str();
  command.add_option("--days", career.days, "Stop after this many days")->capture_default_str();
  command.add_flag("--idle", career.isIdle, "Never collect or upgrade");
  command.add_flag("--estimate", career.isEstimated, "Settle battles by the recommended power without playing them");
  command.add_option("--saves", career.saves, "Keep the save of each chapter's last attempt in this folder");
  command.callback([&career] { career.Play(); });
}

void AddTrial(CLI::App& app, Trial& trial) {
  CLI::App& command = *app.add_subcommand("trial", "Fight one chapter on several seeds");
  command.add_option("chapter", trial.chapter, "The chapter or tower stage; 0 is the tutorial, for --human")
      ->required();
  command.add_option("--seed", trial.seed, "The first seed")->capture_default_str();
  command.add_option("--runs", trial.runs, "How many battles")->capture_default_str();
  // A folder that does not exist is refused during parsing, before any battle starts.
  command.add_option("--save", trial.save, "A save that a career kept")->check(CLI::ExistingDirectory);
  command.add_option("--hero", trial.hero, "Send this hero, such as role105");
  command.add_option("--power", trial.powerShare, "Scale the hero to this share of the recommended power");
  command.add_flag("--human", trial.isHuman, "Play at a person's pace, without the ace before its lesson");
  command.callback([&trial] { trial.Play(); });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The options and callbacks hold references to these two, so they are declared before `app`
    // and outlive it.
    Career career;
    Trial trial;
    CLI::App app("Measures Inkclaw's balance and prints a line of JSON for each battle; see docs/balance.md.");
    AddCareer(app, career);
    AddTrial(app, trial);
    app.require_subcommand(1);
    // The macro returns from `main` itself for help and for bad options; an exception thrown by
    // `Play` goes on to the handler below.
    CLI11_PARSE(app, argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
