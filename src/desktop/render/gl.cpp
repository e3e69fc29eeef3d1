/*
 * Compiles and links shader programs and sets up vertex inputs and texture sampling. A program
 * attaches its two stages, each built from a file with the defines put in front, and then links
 * them. Any failure is thrown with the driver's log.
 */
#include "desktop/render/gl.h"

#include <string>

#include <fmt/core.h>

#include "engine/base/assets.h"

namespace desktop {
namespace {

constexpr GLsizei kLogSize = 1024;

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  // The version has to be the first line. The line directive makes the driver count from the top
  // of the file, so its messages match what an editor shows.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                         engine::ReadFile(engine::AssetPath(file)));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = 0;
  char log[kLogSize] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLogSize, nullptr, log);
  // An attached shader is only marked here, and lives until its program lets go of it.
  glDeleteShader(shader);
  if (!compiled) throw engine::AssetError(fmt::format("{}: {}", file, log));
}

}  // namespace

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Everything but floats is normalised, so an unsigned byte of 255 arrives as 1.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void SetSampling(GLenum wrap) {
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
}

GlProgram::GlProgram(std::string_view name, std::string_view defines) : program(glCreateProgram()) {
  Attach(program, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
  Attach(program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Both stages may compile and still not fit together, for instance when their shared variables
  // differ in type.
  if (linked) return;
  char log[kLogSize] = "";
  glGetProgramInfoLog(program, kLogSize, nullptr, log);
  throw engine::AssetError(fmt::format("shaders/{}: {}", name, log));
}

bool IsSoftwareDriver() {
  // Software drivers are known only by the name they report.
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](std::string_view driver) { return name.find(driver) != name.npos; });
}

}  // namespace desktop
