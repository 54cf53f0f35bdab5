/*
 * Registers the concrete colliders, `PhysicsBody` and `NavigationAgent`; the abstract `Collider`
 * is left out.
 */
#include "engine/contact/Collider.h"
#include "engine/contact/NavigationAgent.h"

const RegisterTypes<SphereCollider, CapsuleCollider, BoxCollider, PhysicsBody, NavigationAgent> kTypes;
