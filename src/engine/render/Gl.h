#pragma once

// OpenGL 3.3 core entry points, linked straight from libOpenGL (GLVND dispatches them to the
// current GLX or EGL context, so the offscreen driver works the same as a desktop window).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
