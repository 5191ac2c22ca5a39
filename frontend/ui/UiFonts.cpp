/*
 * Builds the three UI faces in the ImGui atlas, each text face followed by the icons merged into
 * it, at sizes multiplied by the pixel scale.
 */
#include "ui/UiFonts.h"

#include <filesystem>

#include <imgui.h>

namespace frontend {
namespace {

// Inclusive first-last pairs ended by 0; ImGui keeps the pointer until the atlas is built, so
// these must not be locals.
const ImWchar TextRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x052F, 0x2000,
                              0x206F, 0x2190, 0x21FF, 0x2600, 0x26FF, 0};
const ImWchar IconRanges[] = {0xF000, 0xF2E0, 0};

ImFont* AddFace(const std::string& face, float size, std::string& error) {
    ImGuiIO& io = ImGui::GetIO();
    const std::string path = std::string(GROVE_FONT_DIR) + "/" + face;
    if (!std::filesystem::exists(path)) {
        error = path + ": font file missing (Debian package fonts-dejavu-core)";
        return nullptr;
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    ImFont* font = io.Fonts->AddFontFromFileTTF(path.c_str(), size, &config, TextRanges);
    if (!font) {
        error = path + ": cannot read the font";
        return nullptr;
    }
    if (std::filesystem::exists(GROVE_ICON_FONT)) {
        ImFontConfig icons;
        // Merging adds the glyphs to the font added just before, so this has to follow the text
        // face.
        icons.MergeMode = true;
        icons.OversampleH = 1;
        icons.GlyphMinAdvanceX = size;
        io.Fonts->AddFontFromFileTTF(GROVE_ICON_FONT, size * 0.9f, &icons, IconRanges);
    }
    return font;
}

}  // namespace

bool UiFonts::Load(float pixelScale, std::string& error) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    _panel = AddFace("DejaVuSans.ttf", PanelSize * pixelScale, error);
    _regular = AddFace("DejaVuSans.ttf", BaseSize * pixelScale, error);
    _bold = AddFace("DejaVuSans-Bold.ttf", BaseSize * pixelScale, error);
    if (!_panel || !_regular || !_bold) return false;
    io.FontDefault = _panel;
    // Undoes the enlargement: at pixel scale 2 the panel face is rasterised at 36 pixels and drawn
    // at 18 units.
    io.FontGlobalScale = 1.0f / pixelScale;
    return true;
}

}  // namespace frontend
