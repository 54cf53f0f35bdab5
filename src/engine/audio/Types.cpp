/*
 * Registers `AudioSource` by constructing a namespace-scope constant, with no explicit call.
 */
#include "engine/audio/AudioSource.h"

const RegisterTypes<AudioSource> kTypes;
