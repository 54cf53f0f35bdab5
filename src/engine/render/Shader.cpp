/*
 * Builds one GL program from shared GLSL, with effects and masking switched in by defines placed
 * ahead of the source. The constructor does everything in the order GL needs: compile both stages,
 * bind the attribute locations, link, then set the texture units. Colours are premultiplied by
 * alpha throughout, which is why the effects scale their own colours by the texel's alpha.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/FrameCost.h"

namespace {

constexpr const char* kVaryings = R"(
precision highp float;
varying vec2 vUv;
varying vec4 vColor;
#ifdef EFFECTS
varying vec4 vFlash;
varying vec4 vGlow;
varying vec3 vTone;  // greyscale, negative, distance from the shine
#endif
#ifdef MASK
varying vec2 vMask;  // 0 to 1 across the mask's rectangle
#endif
)";

// Positions arrive in pixels of the target. For the far edge to reach 1, uPixelSize must be 2 /
// size: at a width of 800 it is 0.0025, and x = 400 lands on 0. Each of uMaskRows turns a pixel
// position into one coordinate of vMask.
constexpr const char* kVertexSource = R"(
uniform vec2 uPixelSize;
uniform vec3 uMaskRows[2];
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec4 aFlash;
attribute vec4 aGlow;
attribute vec3 aTone;

void main() {
  gl_Position = vec4(aPosition * uPixelSize - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
#ifdef EFFECTS
  vFlash = aFlash;
  vGlow = aGlow;
  vTone = aTone;
#endif
#ifdef MASK
  vMask = vec2(dot(uMaskRows[0], vec3(aPosition, 1.0)), dot(uMaskRows[1], vec3(aPosition, 1.0)));
#endif
}
)";

// Ink is full on opaque black, 0.8 at luminance 0.2 and gone from 0.3 up. The effects apply in
// order, so a flash covers the glow, and the tint and greyscale come last. Coverage adds three
// clamped ramps per axis: with borders of 0.2 and slices of 0.25, vMask 0.1 reads the mask at
// 0.125 and 0.5 reads it at 0.5. Outside the rectangle coverage is 0, and a uMaskInverse of 1
// turns it into 1.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uPicture;

#ifdef EFFECTS
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

vec4 Shade(vec4 texel) {
  // Every picture is bounded by a dark ink line, so lighting up the ink gives an inner outline in one texture read.
  float ink = clamp((0.3 * texel.a - dot(texel.rgb, kLuminance)) * 8.0, 0.0, 1.0);
  vec3 rgb = mix(texel.rgb, texel.a - texel.rgb, vTone.y);
  rgb = mix(rgb, vGlow.rgb * texel.a, ink * vGlow.a);
  rgb = mix(rgb, vFlash.rgb * texel.a, vFlash.a);
  rgb = mix(rgb, vec3(texel.a), 0.75 * max(1.0 - vTone.z * vTone.z, 0.0));
  rgb *= vColor.rgb;
  return vec4(mix(rgb, vec3(dot(rgb, kLuminance)), vTone.x), texel.a * vColor.a);
}
#else
vec4 Shade(vec4 texel) { return texel * vColor; }
#endif

#ifdef MASK
uniform sampler2D uMask;
uniform vec4 uMaskArea;     // origin and extent of the mask's picture in its texture
uniform vec4 uMaskBorders;  // slices as parts of the rectangle: left, bottom, right, top
uniform vec4 uMaskSlices;   // the same as parts of the picture
uniform float uMaskInverse;

float Coverage() {
  vec2 low = clamp(vMask / uMaskBorders.xy, 0.0, 1.0);
  vec2 middle = clamp((vMask - uMaskBorders.xy) / (1.0 - uMaskBorders.xy - uMaskBorders.zw), 0.0, 1.0);
  vec2 high = 1.0 - clamp((1.0 - vMask) / uMaskBorders.zw, 0.0, 1.0);
  vec2 uv = low * uMaskSlices.xy + middle * (1.0 - uMaskSlices.xy - uMaskSlices.zw) + high * uMaskSlices.zw;
  vec2 inside = step(abs(vMask - 0.5), vec2(0.5));
  return abs(uMaskInverse - inside.x * inside.y * texture2D(uMask, uMaskArea.xy + uv * uMaskArea.zw).a);
}

void main() { gl_FragColor = Shade(texture2D(uPicture, vUv)) * Coverage(); }
#else
void main() { gl_FragColor = Shade(texture2D(uPicture, vUv)); }
#endif
)";

// Deleting the shader only marks it: it lives on while attached and goes with the program. A
// compile error surfaces as a failed link.
void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  // The constructor is still running, so no destructor would free the program after the throw.
  glDeleteProgram(program);
  throw std::runtime_error(std::string("the graphics driver refuses the sprite shader: ") + log.data());
}

}  // namespace

Shader::Shader(bool withEffects, bool withMask) : mProgram(glCreateProgram()) {
  const FrameCost::Timed timed("shader");
  std::string head;
  if (withEffects) head += "#define EFFECTS\n";
  if (withMask) head += "#define MASK\n";
  head += kVaryings;
  Attach(mProgram, GL_VERTEX_SHADER, head + kVertexSource);
  Attach(mProgram, GL_FRAGMENT_SHADER, head + kFragmentSource);

  // Bindings take effect at the next link, so they come before it. Locations count up from
  // kPosition in the order of this list, which must therefore match the constants used for the
  // vertex layout.
  GLuint location = kPosition;
  for (const char* name : {"aPosition", "aUv", "aColor", "aFlash", "aGlow", "aTone"}) {
    glBindAttribLocation(mProgram, location++, name);
  }
  Link(mProgram);

  // glUniform1i writes to the program in use. Without a mask, uMask has location -1, which GL
  // ignores.
  Use();
  glUniform1i(Uniform("uPicture"), kPictureUnit);
  glUniform1i(Uniform("uMask"), kMaskUnit);
}

Shader::~Shader() { glDeleteProgram(mProgram); }

void Shader::Use() const { glUseProgram(mProgram); }

int Shader::Uniform(const char* name) const { return glGetUniformLocation(mProgram, name); }
