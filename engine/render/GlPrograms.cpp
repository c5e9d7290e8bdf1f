// The renderer's GLSL ES 3.00 programs. The look is deliberately simple and
// friendly: flat colours, a hemisphere ambient, one soft sun, fog into the sky.
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/GlInternal.h"

namespace zv::gl {
namespace {

// The locations must match gl::Attrib. iUvRect holds an offset and a size, applied before the
// material's scale and offset: with rect (0.5, 0, 0.5, 1) a u of 0.5 becomes 0.75, and a scale of
// 2 makes it 1.5. vLocalUv stays unscaled because the ring program measures its radius from it.
const char* kInstancedVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iWorld0;
layout(location = 4) in vec4 iWorld1;
layout(location = 5) in vec4 iWorld2;
layout(location = 6) in vec4 iWorld3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUvRect;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec2 vLocalUv;
out vec4 vColor;
out float vObjY;
out vec3 vWorld;
void main() {
  mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
  vec4 wp = world * vec4(aPos, 1.0);
  vWorld = wp.xyz;
  vNormal = mat3(world) * aNormal;
  vLocalUv = aUv;
  vUv = (iUvRect.xy + aUv * iUvRect.zw) * uTexST.xy + uTexST.zw;
  vColor = iColor;
  vObjY = aPos.y;
  gl_Position = uViewProj * wp;
}
)";

// uSunDir points the way the light travels, hence the minus sign. A normal facing straight up
// takes the full sky ambient, one facing down the ground ambient. Fog grows with the square of the
// distance share: with start 20 and end 60, a point 40 away gets 0.5 * 0.5 = 0.25 fog. The cut
// compares the height in the mesh's own space, before the world matrix.
const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec2 vLocalUv;
in vec4 vColor;
in float vObjY;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uMode;  // 0 lit, 1 unlit
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end (end <= start: no fog)
uniform float uDepthCut;
out vec4 oColor;
void main() {
  vec4 base = uColor * vColor * texture(uTex, vUv);
  if (vObjY > uDepthCut) {
    // Above the cut: a see-through ghost, one pixel in two.
    ivec2 p = ivec2(gl_FragCoord.xy) & 1;
    if (p.x != p.y) discard;
    base.rgb = mix(base.rgb, vec3(1.0), 0.55);
  }
  vec3 col = base.rgb;
  if (uMode == 0) {
    vec3 n = normalize(vNormal);
    vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
    float sun = max(dot(n, -uSunDir), 0.0);
    col *= ambient + uSunColor * sun;
  }
  if (uFog.y > uFog.x) {
    float f = clamp((length(vWorld - uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    col = mix(col, uFogColor, f * f);
  }
  oColor = vec4(col, base.a);
}
)";

// The radius is 1 where the circle touches the quad's sides. Swapping the usual atan arguments
// measures from the top: d = (0.5, 0) gives 90 degrees, and (-0.5, 0) gives -90, wrapped to 270.
// An arc of 90 therefore lights the upper right quarter, and the rest takes uBackColor.
const char* kRingFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vLocalUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec4 uBackColor;
uniform float uArc;
uniform float uInnerRadius;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  vec2 d = vLocalUv - 0.5;
  float r = length(d) * 2.0;
  float aa = max(fwidth(r), 1e-4);
  float inside = (1.0 - smoothstep(1.0 - aa, 1.0, r)) * smoothstep(uInnerRadius, uInnerRadius + aa, r);
  float angle = degrees(atan(d.x, d.y));  // clockwise from the top
  if (angle < 0.0) angle += 360.0;
  float lit = uArc >= 360.0 ? 1.0 : step(angle, uArc);
  vec4 c = mix(uBackColor, uColor, lit) * vColor * texture(uTex, vUv);
  c.a *= inside;
  if (c.a <= 0.003) discard;
  oColor = c;
}
)";

// The discard limit lies below 1 / 255 (about 0.0039), so the faintest step of an 8-bit alpha
// still draws when nothing else dims it.
const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  vec4 c = uColor * vColor * texture(uTex, vUv);
  if (c.a <= 0.003) discard;
  oColor = c;
}
)";

const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aEdge;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
out float vEdge;
void main() {
  vColor = aColor;
  vUv = aUv;
  vEdge = aEdge;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// An edge above 0 marks distance-field text: alpha becomes a smooth step around that threshold,
// and a lower threshold gives a fatter glyph, as an outline needs. The step's half-width follows
// the screen-space gradient but is at least 0.02, so an edge of 0.5 blends from 0.48 to 0.52 or
// wider. An edge of 0 means plain textured triangles.
const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
in float vEdge;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  vec4 t = texture(uTex, vUv);
  vec4 c;
  if (vEdge > 0.0) {
    float w = max(fwidth(t.a) * 0.7, 0.02);
    c = vec4(vColor.rgb, vColor.a * smoothstep(vEdge - w, vEdge + w, t.a));
  } else {
    c = vColor * t;
  }
  if (c.a <= 0.003) discard;
  oColor = c;
}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3): one triangle that covers the viewport
// without any vertex buffer. With z equal to w the depth comes out as 1, the far plane.
const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray runs from the pixel's point on the near plane to its point on the far plane. Below
// the horizon the colour darkens by up to 12 percent, reached at up = -0.25.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 oColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = dir.y;
  vec3 c = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.6))
                     : uSkyHorizon * (1.0 - 0.12 * clamp(-up * 4.0, 0.0, 1.0));
  oColor = vec4(c, 1.0);
}
)";

// Returns 0 on failure, which GL does not use as a shader name, so Link can test for it.
GLuint Compile(GLenum type, const char* src, const char* label) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError("renderer: the ", label, " shader does not compile: ", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

bool Link(Program& p, const char* vs, const char* fs, const char* label) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, label), f = Compile(GL_FRAGMENT_SHADER, fs, label);
  if (!v || !f) return false;
  p.id = glCreateProgram();
  glAttachShader(p.id, v);
  glAttachShader(p.id, f);
  glLinkProgram(p.id);
  // Deleting an attached shader only marks it; GL frees it together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
    Debug::LogError("renderer: the ", label, " program does not link: ", log);
    return false;
  }
  // A name the program does not use gives -1, and the renderer tests for that to share code
  // between programs.
  auto u = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.viewProj = u("uViewProj");
  p.color = u("uColor");
  p.texST = u("uTexST");
  p.tex = u("uTex");
  p.mode = u("uMode");
  p.sunDir = u("uSunDir");
  p.sunColor = u("uSunColor");
  p.ambSky = u("uAmbSky");
  p.ambGround = u("uAmbGround");
  p.eye = u("uEye");
  p.fogColor = u("uFogColor");
  p.fog = u("uFog");
  p.depthCut = u("uDepthCut");
  p.arc = u("uArc");
  p.backColor = u("uBackColor");
  p.innerRadius = u("uInnerRadius");
  p.skyTop = u("uSkyTop");
  p.skyHorizon = u("uSkyHorizon");
  p.invViewProj = u("uInvViewProj");
  // glUniform1i acts on the program in use, so this comes first. Texture unit 0 is the one the
  // renderer binds to.
  glUseProgram(p.id);
  if (p.tex >= 0) glUniform1i(p.tex, 0);
  return true;
}

}  // namespace

// Stops at the first program that fails; those after it keep id 0.
bool Programs::Build() {
  return Link(mesh, kInstancedVertex, kMeshFragment, "mesh") && Link(ring, kInstancedVertex, kRingFragment, "ring") &&
         Link(sprite, kInstancedVertex, kSpriteFragment, "sprite") && Link(ui, kUiVertex, kUiFragment, "interface") &&
         Link(sky, kSkyVertex, kSkyFragment, "sky");
}

void Programs::Release() {
  for (Program* p : {&mesh, &ring, &sprite, &ui, &sky}) {
    if (p->id) glDeleteProgram(p->id);
    *p = {};
  }
}

}  // namespace zv::gl
