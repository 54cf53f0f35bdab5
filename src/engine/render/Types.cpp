/*
 * Registers five component types through one constant object at namespace scope.
 */
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"

const RegisterTypes<Camera, CameraLayer, Polyline, SortGroup, SpriteRenderer> kTypes;
