#pragma once
// The OpenGL 3.3 core entry points, as libGL exports them on this platform.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
