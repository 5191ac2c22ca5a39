// The icon table of the frontend, compiled into this suite: which sprites draw as glyphs
// rather than filled rects, as the window decides it.
#include "../../frontend/model/IconTable.cpp"
