#pragma once
// OpenGL 3.3 core entry points taken straight from libGL: Mesa (and every desktop driver
// behind libglvnd) exports the core functions, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
