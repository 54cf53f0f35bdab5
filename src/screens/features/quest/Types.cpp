/*
 * Registers the quest scroll and its dialog by defining one namespace-level object.
 */
#include "screens/features/quest/ThreadTask.h"
#include "screens/features/quest/ThreadTaskDialog.h"

namespace {

const RegisterTypes<ThreadTask, ThreadTaskDialog> kTypes;

}  // namespace
