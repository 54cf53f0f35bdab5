/*
 * Constructs one constant at namespace scope, with five motion types as its template arguments.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Trail.h"

namespace {

const RegisterTypes<Animator, MotionSpeed, ParticleSystem, Skeleton, Trail> kTypes;

}  // namespace
