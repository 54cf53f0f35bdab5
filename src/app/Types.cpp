/*
 * Registers these component types during static initialization, through a constant that nothing
 * else reads.
 */
#include "app/InitializerComponent.h"
#include "app/LoadingComponent.h"
#include "app/StartScene.h"
#include "battle/flow/RunningManager.h"

namespace {

const RegisterTypes<InitializerComponent, LoadingComponent, RunningManager, StartScene> kTypes;

}  // namespace
