// The display-free part of the frontend, compiled into this suite: the frontend library is
// only built when the window is, and these tests run in every build.
#include "../../frontend/model/CameraRig.cpp"
#include "../../frontend/model/ClipSynth.cpp"
#include "../../frontend/model/DecorField.cpp"
#include "../../frontend/model/FrameTimes.cpp"
#include "../../frontend/model/FrontendSettings.cpp"
#include "../../frontend/model/GameOptions.cpp"
#include "../../frontend/model/IconTable.cpp"
#include "../../frontend/model/LookTable.cpp"
#include "../../frontend/model/PngWriter.cpp"
#include "../../frontend/model/SceneCollector.cpp"
