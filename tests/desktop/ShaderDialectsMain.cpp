// Builds every program of the renderer in both GLSL dialects: 330 core on a desktop context and
// ES 3.00 on an ES context, where the driver offers one. Exit 77 (skipped) without a display.
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/GlContext.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/ShaderSources.h"

namespace {

// One program to build: its two sources and the name handed to GlProgram::Build with them.
struct Source {
  std::string name;
  std::string vertex;
  std::string fragment;
};

// Lists each shader variant to be checked; a variant that is not added here is not built by this
// program. Each pair of fog mode and light tier gives 8 mesh programs (textured, shadows and per
// vertex, on or off), and 14 others follow: 3 single ones, 9 for the sky and 2 for the fog.
std::vector<Source> AllPrograms() {
  using hs::ShaderSources;
  std::vector<Source> all;
  // The fog modes and light tiers come from ShaderSources, so a value added there is covered
  // without a change here.
  for (int fog = 0; fog < ShaderSources::kFogModes; ++fog)
    for (bool textured : {false, true})
      for (int lights : ShaderSources::kLightTiers)
        for (bool shadows : {false, true})
          for (bool perVertex : {false, true})
            all.push_back({"mesh fog " + std::to_string(fog) + (textured ? " textured" : "") + " lights " +
                               std::to_string(lights) + (shadows ? " shadows" : "") + (perVertex ? " per vertex" : ""),
                           ShaderSources::MeshVertex(shadows, perVertex),
                           ShaderSources::MeshFragment(fog, textured, lights, shadows, perVertex)});
  all.push_back({"shadow", ShaderSources::ShadowVertex(), ShaderSources::ShadowFragment()});
  all.push_back({"copy", ShaderSources::FullScreenVertex(), ShaderSources::CopyFragment()});
  all.push_back({"upscale", ShaderSources::FullScreenVertex(), ShaderSources::UpscaleFragment()});
  for (int sky = 0; sky < 3; ++sky) {
    // 0 is the plain sky, 1 adds scattering and 2 adds clouds to that. Clouds without scattering
    // are not built.
    const bool scattering = sky > 0, clouds = sky > 1;
    const std::string name = "sky " + std::to_string(sky);
    all.push_back({name, ShaderSources::SkyVertex(scattering, clouds), ShaderSources::SkyFragment(scattering, clouds)});
    all.push_back({name + " into texture", ShaderSources::SkyTextureVertex(scattering, clouds),
                   ShaderSources::SkyTextureFragment(scattering, clouds)});
    all.push_back({name + " from texture", ShaderSources::SkyFromTextureVertex(scattering),
                   ShaderSources::SkyFromTextureFragment(scattering, clouds)});
  }
  for (bool scattering : {false, true})
    all.push_back({std::string("fog") + (scattering ? " scattering" : ""), ShaderSources::FogVertex(scattering),
                   ShaderSources::FogFragment()});
  return all;
}

// Builds them all in the context's dialect; the number that failed.
int BuildAll(const char* dialect) {
  int failed = 0;
  const std::vector<Source> all = AllPrograms();
  for (const Source& s : all) {
    std::string error;
    // Needs a current context. The built program is dropped at once, since only success counts,
    // and a failure does not end the loop, so one run reports all broken programs.
    if (hs::GlProgram::Build(s.name, s.vertex, s.fragment, &error)) continue;
    std::cerr << dialect << ": " << error << "\n";
    ++failed;
  }
  std::cout << dialect << ": " << all.size() - static_cast<size_t>(failed) << " of " << all.size() << " programs built\n";
  return failed;
}

// -1: no such context; else the number of programs that failed in it.
int TryDialect(SDL_Window* window, bool es) {
  // Attributes stay set between contexts, so those of the previous try are cleared first. SDL
  // reads them when it creates the context, so they have to be set before that.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return -1;
  SDL_GL_MakeCurrent(window, context);
  hs::GlContext::SetAlive(true);
  // A driver may hand back a context of the other kind. Nothing is built in it then, and it counts
  // as one failure.
  const int failed = hs::GlContext::es() == es ? BuildAll(es ? "GLSL ES 3.00" : "GLSL 330 core") : 1;
  if (hs::GlContext::es() != es) std::cerr << "the context is not of the dialect asked for\n";
  hs::GlContext::SetAlive(false);
  SDL_GL_DeleteContext(context);
  return failed;
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cout << "no display: skipped (" << SDL_GetError() << ")\n";
    return 77;
  }
  // A context needs a window even though nothing is drawn, so a small hidden one serves both
  // dialects in turn.
  SDL_Window* window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::cout << "no window: skipped (" << SDL_GetError() << ")\n";
    SDL_Quit();
    return 77;
  }
  const int core = TryDialect(window, false);
  const int es = TryDialect(window, true);
  if (es < 0) std::cout << "the driver offers no OpenGL ES 3.0 context: the ES dialect is not checked\n";
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (core < 0) {
    std::cout << "no OpenGL 3.3 core context: skipped\n";
    return 77;
  }
  // A missing ES context (-1) does not fail the check: core 0 with es -1 exits 0, while core 0
  // with es 2 exits 1.
  return core == 0 && es <= 0 ? 0 : 1;
}
