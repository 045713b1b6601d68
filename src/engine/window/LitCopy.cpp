/*
 * Draws a tinted light texture over a ground texture in one OpenGL pass, in the middle of an SDL
 * renderer's frame. Draw flushes the renderer, asks it for the textures' names, draws the areas as
 * triangles and puts back the state it changed, as the renderer goes on using the same context.
 * The first Draw that has areas also loads the driver's functions and builds the shader program
 * through Start; a failure there is remembered and not tried again. A false result leaves the
 * drawing to the caller.
 */
#include "engine/window/LitCopy.h"

#include <SDL_opengl.h>

#include <array>
#include <vector>

namespace Quorin {
namespace {

// Corners arrive in clip space, so no matrix is needed and the vertices pass straight through.
constexpr const char* VertexShader = R"(#version 110
attribute vec2 position;
attribute vec2 groundAt;
attribute vec2 lightAt;
varying vec2 groundTexel;
varying vec2 lightTexel;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    groundTexel = groundAt;
    lightTexel = lightAt;
}
)";

// Blends as the renderer's premultiplied mode does, without reading the window back.
constexpr const char* FragmentShader = R"(#version 110
uniform sampler2D ground;
uniform sampler2D light;
uniform vec4 tint;
varying vec2 groundTexel;
varying vec2 lightTexel;
void main() {
    vec4 over = texture2D(light, lightTexel) * tint;
    gl_FragColor = over + texture2D(ground, groundTexel) * (1.0 - over.a);
}
)";

// These are both the attribute locations that Build binds and, times two, the place of each pair
// among a corner's six floats.
enum Attribute : GLuint { Position, GroundAt, LightAt };

template <class F>
bool Load(F& function, const char* name) {
    function = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

} // namespace

// The driver's functions, looked up at run time, with the program made from them. LoadAll has to
// succeed before anything else here is called.
struct LitCopy::Gl {
    decltype(&::glGetIntegerv) GetIntegerv;
    decltype(&::glGetError) GetError;
    decltype(&::glPushAttrib) PushAttrib;
    decltype(&::glPopAttrib) PopAttrib;
    decltype(&::glPushClientAttrib) PushClientAttrib;
    decltype(&::glPopClientAttrib) PopClientAttrib;
    decltype(&::glDisable) Disable;
    decltype(&::glViewport) Viewport;
    decltype(&::glBindTexture) BindTexture;
    decltype(&::glDrawArrays) DrawArrays;
    PFNGLACTIVETEXTUREPROC ActiveTexture;
    PFNGLBINDBUFFERPROC BindBuffer;
    PFNGLCREATESHADERPROC CreateShader;
    PFNGLSHADERSOURCEPROC ShaderSource;
    PFNGLCOMPILESHADERPROC CompileShader;
    PFNGLGETSHADERIVPROC GetShaderiv;
    PFNGLDELETESHADERPROC DeleteShader;
    PFNGLCREATEPROGRAMPROC CreateProgram;
    PFNGLATTACHSHADERPROC AttachShader;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation;
    PFNGLLINKPROGRAMPROC LinkProgram;
    PFNGLGETPROGRAMIVPROC GetProgramiv;
    PFNGLDELETEPROGRAMPROC DeleteProgram;
    PFNGLUSEPROGRAMPROC UseProgram;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
    PFNGLUNIFORM1IPROC Uniform1i;
    PFNGLUNIFORM4FPROC Uniform4f;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray;
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray;

    // 0 means no program; a failed link leaves it set, for Start to delete.
    GLuint Program = 0;
    GLint Tint = -1;

    bool LoadAll() {
        return Load(GetIntegerv, "glGetIntegerv") && Load(GetError, "glGetError") && Load(PushAttrib, "glPushAttrib") &&
               Load(PopAttrib, "glPopAttrib") && Load(PushClientAttrib, "glPushClientAttrib") &&
               Load(PopClientAttrib, "glPopClientAttrib") && Load(Disable, "glDisable") &&
               Load(Viewport, "glViewport") && Load(BindTexture, "glBindTexture") && Load(DrawArrays, "glDrawArrays") &&
               Load(ActiveTexture, "glActiveTexture") && Load(BindBuffer, "glBindBuffer") &&
               Load(CreateShader, "glCreateShader") && Load(ShaderSource, "glShaderSource") &&
               Load(CompileShader, "glCompileShader") && Load(GetShaderiv, "glGetShaderiv") &&
               Load(DeleteShader, "glDeleteShader") && Load(CreateProgram, "glCreateProgram") &&
               Load(AttachShader, "glAttachShader") && Load(BindAttribLocation, "glBindAttribLocation") &&
               Load(LinkProgram, "glLinkProgram") && Load(GetProgramiv, "glGetProgramiv") &&
               Load(DeleteProgram, "glDeleteProgram") && Load(UseProgram, "glUseProgram") &&
               Load(GetUniformLocation, "glGetUniformLocation") && Load(Uniform1i, "glUniform1i") &&
               Load(Uniform4f, "glUniform4f") && Load(VertexAttribPointer, "glVertexAttribPointer") &&
               Load(EnableVertexAttribArray, "glEnableVertexAttribArray") &&
               Load(DisableVertexAttribArray, "glDisableVertexAttribArray");
    }

    // Returns 0, which is not a shader's name, when the source does not compile.
    GLuint Compile(GLenum kind, const char* source) {
        const GLuint shader = CreateShader(kind);
        ShaderSource(shader, 1, &source, nullptr);
        CompileShader(shader);
        GLint compiled = GL_FALSE;
        GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled == GL_TRUE) return shader;
        DeleteShader(shader);
        return 0;
    }

    bool Build() {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShader);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentShader);
        if (vertex && fragment) {
            Program = CreateProgram();
            AttachShader(Program, vertex);
            AttachShader(Program, fragment);
            // Locations take effect only at the next link, so they are bound before it.
            BindAttribLocation(Program, Position, "position");
            BindAttribLocation(Program, GroundAt, "groundAt");
            BindAttribLocation(Program, LightAt, "lightAt");
            LinkProgram(Program);
        }
        // Attached shaders go with the program.
        if (vertex) DeleteShader(vertex);
        if (fragment) DeleteShader(fragment);
        GLint linked = GL_FALSE;
        if (Program) GetProgramiv(Program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) return false;

        // Uniforms are set on the program in use, so this one is put in use for a moment and the
        // renderer's is put back. The samplers stay on units 0 and 1, where Draw binds the ground
        // and the light.
        GLint previous = 0;
        GetIntegerv(GL_CURRENT_PROGRAM, &previous);
        UseProgram(Program);
        Uniform1i(GetUniformLocation(Program, "ground"), 0);
        Uniform1i(GetUniformLocation(Program, "light"), 1);
        Tint = GetUniformLocation(Program, "tint");
        UseProgram(static_cast<GLuint>(previous));
        return Tint >= 0;
    }
};

LitCopy::LitCopy(SDL_Renderer& renderer) : renderer(renderer) {}

LitCopy::~LitCopy() {
    // Needs the renderer's context to exist still, so this must go before the renderer does.
    if (gl && gl->Program) gl->DeleteProgram(gl->Program);
}

// gl is set only once loading and building have both worked, so a non-null gl is ready to draw
// with.
bool LitCopy::Start() {
    if (failed) return false;
    if (gl) return true;
    auto made = std::make_unique<Gl>();
    if (!made->LoadAll() || !made->Build()) {
        if (made->Program) made->DeleteProgram(made->Program);
        failed = true;
        return false;
    }
    gl = std::move(made);
    return true;
}

// Returns true only when the areas were drawn without an error. Areas are in window pixels from
// the top left; an empty list still flushes the renderer but draws nothing.
bool LitCopy::Draw(SDL_Texture* ground, const Light& light, Vector2 size, std::span<const Area> areas) {
    // What is queued goes first, and the renderer must be the current context for what follows.
    SDL_RenderFlush(&renderer);
    if (areas.empty() || !Start()) return false;

    // The renderer binds each texture when it is asked to: that tells the driver's name for it, and has the renderer
    // bind its next texture afresh, as it does after a change of sampling.
    const auto nameOf = [&](SDL_Texture* texture) {
        GLint name = 0;
        // SDL returns 0 on success; otherwise the name stays 0, which Draw takes as a reason to
        // stop.
        if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return name;
        gl->GetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        SDL_GL_UnbindTexture(texture);
        return name;
    };
    GLint unit = 0;
    GLint target = 0;
    gl->GetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    gl->GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // The pass counts on unit 0 being active, both for reading the names and for what it leaves
    // behind, and on drawing to the window itself, which is framebuffer 0.
    if (unit != GL_TEXTURE0 || target != 0) return false;
    const GLint groundName = nameOf(ground);
    const GLint lightName = nameOf(light.Texture);
    if (groundName == 0 || lightName == 0) return false;
    // The renderer does not look at the driver's errors; those of this pass are this pass's own.
    for (int left = 8; left > 0 && gl->GetError() != GL_NO_ERROR; --left) {
    }

    // Two triangles a rectangle: where the window goes, where the ground's and the light's texels are.
    std::vector<std::array<float, 6>> corners;
    corners.reserve(areas.size() * 6);
    for (const auto& [area, offset] : areas) {
        const auto corner = [&](int x, int y) {
            const float px = static_cast<float>(x);
            const float py = static_cast<float>(y);
            // For a window of 800 by 600, the point (200, 150) goes to (-0.5, 0.5) in clip space,
            // where y grows upwards, and to (0.25, 0.25) in the ground, which therefore has to
            // cover the whole window.
            corners.push_back({2 * px / size.x - 1, 1 - 2 * py / size.y, px / size.x, py / size.y,
                               light.Scale.x * px + offset.x, light.Scale.y * py + offset.y});
        };
        const int right = area.x + area.w;
        const int bottom = area.y + area.h;
        corner(area.x, area.y);
        corner(right, area.y);
        corner(right, bottom);
        corner(area.x, area.y);
        corner(right, bottom);
        corner(area.x, bottom);
    }

    GLint program = 0;
    GLint buffer = 0;
    // The attribute stacks do not cover the program in use, so it is noted here and restored by
    // hand, like the array buffer.
    gl->GetIntegerv(GL_CURRENT_PROGRAM, &program);
    gl->GetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    gl->PushAttrib(GL_ALL_ATTRIB_BITS);
    gl->PushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    // The shader blends by itself; blending here would add the ground a second time. A scissor
    // left by the renderer would cut the areas.
    gl->Disable(GL_BLEND);
    gl->Disable(GL_SCISSOR_TEST);
    gl->Viewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    // The light goes first so that unit 0 ends up active, as it was.
    gl->ActiveTexture(GL_TEXTURE1);
    gl->BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lightName));
    gl->ActiveTexture(GL_TEXTURE0);
    gl->BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(groundName));
    gl->UseProgram(gl->Program);
    gl->Uniform4f(gl->Tint, light.Tint[0], light.Tint[1], light.Tint[2], light.Tint[3]);
    // With no buffer bound, the pointers below are plain addresses in corners, which must stay as
    // it is until the draw. The pairs start 0, 2 and 4 floats in, and corners are 24 bytes apart.
    gl->BindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(corners[0]);
    for (const GLuint attribute : {Position, GroundAt, LightAt}) {
        gl->EnableVertexAttribArray(attribute);
        gl->VertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, stride, corners.data()->data() + 2 * attribute);
    }
    gl->DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    for (const GLuint attribute : {Position, GroundAt, LightAt}) gl->DisableVertexAttribArray(attribute);
    gl->UseProgram(static_cast<GLuint>(program));
    gl->BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    gl->PopClientAttrib();
    gl->PopAttrib();
    // Whatever went wrong is drawn over again the renderer's way, and the pass is not tried again.
    failed = gl->GetError() != GL_NO_ERROR;
    return !failed;
}

} // namespace Quorin
