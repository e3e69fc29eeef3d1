#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/color.h"
#include "engine/base/math.h"

// Owners of OpenGL objects. Make and destroy them while the context is current.
namespace desktop {

/// Pixels of the framebuffer, from its bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  void Count(int drawnTriangles) {
    ++drawCalls;
    triangles += drawnTriangles;
  }
};

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() { Delete(1, &name); }

  GLuint id() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Feeds a float input of the vertex shader from the bound buffer. Bytes arrive as 0..1 (signed: -1..1).
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

/// Filters the bound texture linearly. `wrap` is GL_CLAMP_TO_EDGE or GL_REPEAT.
void SetSampling(GLenum wrap);

class GlProgram {
 public:
  /// Links assets/shaders/`name`.vert and .frag, each put after the version line, the float precision and
  /// `defines`. Throws `AssetError`.
  explicit GlProgram(std::string_view name, std::string_view defines = {});
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(program); }

  void Use() const { glUseProgram(program); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(program, uniform); }

  // These set a uniform of the program in use.
  void Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, engine::Vec2 v) const { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, engine::Vec3 v) const { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, engine::Vec4 v) const { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, engine::Color c) const { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
  void Set(const char* uniform, const engine::Mat4& matrix) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &matrix[0][0]);
  }

 private:
  GLuint program = 0;
};

/// Whether the processor is doing the drawing.
bool IsSoftwareDriver();

}  // namespace desktop
