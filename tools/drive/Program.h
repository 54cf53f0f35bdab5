#pragma once

/// The whole of `inkclaw-drive`; returns its exit code.
int RunDriverProgram(int argc, char** argv);
