/*
 * Assembles three windows from UiBuild parts: each builder makes the window, puts a dimmed
 * backdrop and a titled panel in it, adds rows at fixed offsets and hands the window what it needs
 * through Bind. The local helpers make one piece each and return a reference to it, so the
 * builders read as lists of rows. Switches and sliders start in placeholder states set without
 * notification; the settings window gets its real values when it is shown. Offsets grow upward, so
 * lower rows have smaller y values.
 */
#include "services/settings/SettingsWindowsBuilder.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "services/settings/ControlsWindow.h"
#include "services/settings/KeyBindings.h"
#include "services/settings/LangButton.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/PlayerSettings.h"
#include "services/settings/SettingsWindow.h"
#include "ui/UiBuild.h"

namespace services {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;

constexpr Color Dim{0.02f, 0.04f, 0.03f, 0.82f};
constexpr Color Panel{0.14f, 0.20f, 0.15f, 1.0f};
constexpr Color Green{0.18f, 0.48f, 0.24f, 1.0f};
constexpr Color Red{0.78f, 0.16f, 0.13f, 1.0f};
constexpr Color Off{0.30f, 0.33f, 0.31f, 1.0f};
constexpr Color Gold{0.98f, 0.80f, 0.25f, 1.0f};
constexpr Color Track{0.08f, 0.11f, 0.09f, 1.0f};

// Rows of the settings panel, top to bottom, 135 units apart from its centre's 620.
constexpr float FirstRowY = 620.0f;
constexpr float RowStep = 135.0f;
// Row 0 sits at 620, row 1 at 485 and row 9, the last one used, at 620 - 1215 = -595; the 1780
// tall panel ends at -890, which leaves a strip at the bottom for the buttons.
constexpr float RowY(int row) {
    return FirstRowY - RowStep * static_cast<float>(row);
}

// A full-canvas window with a dimmed backdrop, a centred panel and its title.
Transform& WindowPanel(Scene& scene, Transform& root, Vector2 size, const char* titleTerm) {
    // Both images take pointer hits: the backdrop covers the whole canvas, so a press beside the
    // panel stops there instead of reaching a window underneath.
    UiBuild::AddImage(UiBuild::Stretch(scene, "Dim", root), "", Dim).SetRaycastTarget(true);
    GameObject& panel = UiBuild::Element(scene, "Panel", root, UiBuild::Center, {0, 0}, size);
    UiBuild::AddImage(panel, "Panel", Panel).SetRaycastTarget(true);
    UiBuild::Label(scene, "Title", panel.GetTransform(), UiBuild::Top, {0, -90},
                   {size.x - 200, 120}, 72, engine::TextAnchor::MiddleCenter, titleTerm);
    return panel.GetTransform();
}

engine::Button& CloseButton(Scene& scene, Transform& panel) {
    // Made with no caption; the X is then set as literal text on a label of its own, while other
    // captions are passed as terms.
    engine::Button& button = UiBuild::Button(scene, "CloseButton", panel, UiBuild::TopRight,
                                             {-70, -70}, {110, 110}, "ButtonClose", Red, "", 0);
    UiBuild::AddText(UiBuild::Stretch(scene, "Label", button.GetTransform()), 64,
                     engine::TextAnchor::MiddleCenter)
        .SetText("X");
    return button;
}

// A switch with its caption on the left; on shows the checkmark ("enabled").
engine::Toggle& Switch(Scene& scene, const char* name, Transform& panel, float y,
                       const char* captionTerm) {
    GameObject& row = UiBuild::Element(scene, name, panel, UiBuild::Center, {0, y}, {760, 130});
    UiBuild::Label(scene, "Caption", row.GetTransform(), {0, 0.5f}, {260, 0}, {500, 110}, 52,
                   engine::TextAnchor::MiddleLeft, captionTerm);
    // The toggle goes on this box and not on the row, so the caption is not part of the switch.
    GameObject& box =
        UiBuild::Element(scene, "Switch", row.GetTransform(), {1, 0.5f}, {-100, 0}, {180, 100});
    UiBuild::AddImage(box, "Switch", Off).SetRaycastTarget(true);
    GameObject& mark = UiBuild::Element(scene, "Checkmark", box.GetTransform(), UiBuild::Center,
                                        {0, 0}, {160, 80});
    UiBuild::AddImage(mark, "SwitchOn", Green);
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.SetCheckmark(&mark);
    // Only a starting state; CheckSwitch and ShowPreferences overwrite it before the settings
    // window is shown.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

// A whole-number slider with its caption on the left and its value on the right; keys step
// it by `step`.
engine::Slider& ValueSlider(Scene& scene, const char* name, Transform& panel, float y,
                            const char* captionTerm, Vector2 range, float step,
                            engine::Text*& valueText) {
    GameObject& row = UiBuild::Element(scene, name, panel, UiBuild::Center, {0, y}, {760, 130});
    UiBuild::Label(scene, "Caption", row.GetTransform(), {0, 0.5f}, {160, 0}, {320, 110}, 44,
                   engine::TextAnchor::MiddleLeft, captionTerm);
    // Caption 320, bar 280 and value 140 add up to 740 of the row's 760, so widening one means
    // narrowing another.
    GameObject& bar =
        UiBuild::Element(scene, "Slider", row.GetTransform(), {1, 0.5f}, {-300, 0}, {280, 50});
    engine::Slider& slider = UiBuild::AddBar(scene, bar, Track, Green);
    // AddBar has to put the Image on `bar` itself, as it is fetched from there; being a hit target
    // lets the pointer reach the slider.
    bar.GetComponent<engine::Image>()->SetRaycastTarget(true);
    slider.SetInteractable(true);
    slider.SetMinValue(range.x);
    slider.SetMaxValue(range.y);
    slider.SetWholeNumbers(true);
    slider.SetKeyStep(step);
    slider.SetValueWithoutNotify(range.y);
    // Handed back through the reference, empty for now; SettingsWindow::UpdateNumbers writes the
    // text.
    valueText = &UiBuild::Label(scene, "Value", row.GetTransform(), {1, 0.5f}, {-70, 0}, {140, 80},
                                40, engine::TextAnchor::MiddleRight, "");
    return slider;
}

}  // namespace

SettingsWindow& SettingsWindowsBuilder::BuildSettingsWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<SettingsWindow>(scene, "SettingsWindow", canvas);
    Transform& panel = WindowPanel(scene, window.GetTransform(), {900, 1780}, "Settings/Title");
    SettingsWindow::Widgets w;
    w.switchManagerSound = &Switch(scene, "SoundRow", panel, RowY(0), "Settings/Sound");
    // The call fills two members at once: the slider by its return value and its number label
    // through the last argument. A key step of 5 crosses 0 to 100 in 20 presses.
    w.soundVolume = &ValueSlider(scene, "SoundVolumeRow", panel, RowY(1), "Settings/SoundVolume",
                                 {0, 100}, 5, w.soundVolumeText);
    w.switchManagerBG = &Switch(scene, "MusicRow", panel, RowY(2), "Settings/Music");
    w.musicVolume = &ValueSlider(scene, "MusicVolumeRow", panel, RowY(3), "Settings/MusicVolume",
                                 {0, 100}, 5, w.musicVolumeText);
    w.screenShake = &Switch(scene, "ScreenShakeRow", panel, RowY(4), "Settings/ScreenShake");
    w.hitFlash = &Switch(scene, "HitFlashRow", panel, RowY(5), "Settings/HitFlash");
    w.fullscreen = &Switch(scene, "FullscreenRow", panel, RowY(6), "Settings/Fullscreen");
    w.vsync = &Switch(scene, "VsyncRow", panel, RowY(7), "Settings/Vsync");
    // The limits are the PlayerSettings constants, so changing them there moves the slider's ends
    // too.
    w.frameCap = &ValueSlider(scene, "FrameCapRow", panel, RowY(8), "Settings/FrameCap",
                              {PlayerSettings::MinFrameCap, PlayerSettings::MaxFrameCap}, 10,
                              w.frameCapText);
    w.uiScale =
        &ValueSlider(scene, "UiScaleRow", panel, RowY(9), "Settings/UiScale",
                     {PlayerSettings::MinUiScale, PlayerSettings::MaxUiScale}, 5, w.uiScaleText);
    // Offsets of -210 and 210 put the two buttons 420 apart; at a width of 400 a gap of 20 is left
    // between them.
    w.languageButton =
        &UiBuild::Button(scene, "LanguageButton", panel, UiBuild::Bottom, {-210, 110}, {400, 140},
                         "ButtonGreen", Green, "Settings/Language", 56);
    w.controlsButton = &UiBuild::Button(scene, "ControlsButton", panel, UiBuild::Bottom, {210, 110},
                                        {400, 140}, "ButtonGreen", Green, "Settings/Controls", 56);
    w.closeButton = &CloseButton(scene, panel);
    // Bind copies the struct, so a widget assigned to `w` after this line would not reach the
    // window.
    window.Bind(w);
    return window;
}

LanguageWindow& SettingsWindowsBuilder::BuildLanguageWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<LanguageWindow>(scene, "LanguageWindow", canvas);
    Transform& panel = WindowPanel(scene, window.GetTransform(), {900, 1400}, "Language/Title");
    GameObject& list =
        UiBuild::Element(scene, "Languages", panel, UiBuild::Center, {0, -60}, {700, 1080});
    auto& group = list.AddComponent<engine::ToggleGroup>();
    // The order here is the order on screen. Six rows at a pitch of 180 fill the list's 1080
    // exactly, so a seventh language needs a taller list or a tighter pitch.
    constexpr std::array<LangKey, 6> keys = {LangKey::English, LangKey::Russian, LangKey::German,
                                             LangKey::Italian, LangKey::Spanish, LangKey::French};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string name = ToString(keys[i]);
        // Row 0 is 90 below the list's top and row 5 is 90 + 900 = 990 below it; rows 150 tall
        // leave gaps of 30.
        GameObject& row =
            UiBuild::Element(scene, name.c_str(), list.GetTransform(), UiBuild::Top,
                             {0, -90.0f - 180.0f * static_cast<float>(i)}, {700, 150});
        UiBuild::AddImage(row, "LanguageRow", Off).SetRaycastTarget(true);
        GameObject& mark =
            UiBuild::Element(scene, "Checkmark", row.GetTransform(), {0, 0.5f}, {80, 0}, {80, 80});
        UiBuild::AddImage(mark, "Check", Gold);
        UiBuild::Label(scene, "Label", row.GetTransform(), UiBuild::Center, {40, 0}, {520, 120}, 56,
                       engine::TextAnchor::MiddleCenter, "Language/" + name);
        auto& toggle = row.AddComponent<engine::Toggle>();
        toggle.SetCheckmark(&mark);
        // The toggle joins the group before its state is set, and just the English row starts on,
        // which gives the group one selection.
        toggle.SetGroup(&group);
        toggle.SetIsOnWithoutNotify(keys[i] == LangKey::English);
        row.AddComponent<LangButton>().Setup(window, toggle, keys[i]);
    }
    window.Bind(CloseButton(scene, panel));
    // Comes last, when every row has its toggle and LangButton and the close button is bound.
    window.UpdateToggle();
    return window;
}

ControlsWindow& SettingsWindowsBuilder::BuildControlsWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<ControlsWindow>(scene, "ControlsWindow", canvas);
    Transform& panel = WindowPanel(scene, window.GetTransform(), {900, 1780}, "Controls/Title");
    ControlsWindow::Widgets w;
    // Rows 130 units apart from 620 above the panel's centre; the key buttons on the right.
    constexpr float firstRowY = 620.0f;
    constexpr float rowStep = 130.0f;
    // Measured from the row's right edge: 215 apart for buttons 200 wide. If SlotCount grew, the
    // added entries would be 0 and those buttons would sit at the edge itself, so each slot needs
    // its own value here.
    constexpr std::array<float, KeyBindings::SlotCount> keyX = {-330.0f, -115.0f};
    // The index `a` ties a row to KeyActionNames and to w.rows, so both have to follow the same
    // action order. Row 3, for example, is at 620 - 390 = 230.
    for (std::size_t a = 0; a < KeyActionCount; ++a) {
        const std::string name(KeyActionNames[a]);
        GameObject& row =
            UiBuild::Element(scene, (name + "Row").c_str(), panel, UiBuild::Center,
                             {0, firstRowY - rowStep * static_cast<float>(a)}, {800, 116});
        UiBuild::Label(scene, "Caption", row.GetTransform(), {0, 0.5f}, {190, 0}, {370, 100}, 44,
                       engine::TextAnchor::MiddleLeft, "Controls/" + name);
        for (std::size_t slot = 0; slot < KeyBindings::SlotCount; ++slot) {
            // Slots count from 0 but names from 1: slot 0 becomes Key1Button.
            const std::string keyName = "Key" + std::to_string(slot + 1) + "Button";
            engine::Button& key =
                UiBuild::Button(scene, keyName.c_str(), row.GetTransform(), {1, 0.5f},
                                {keyX[slot], 0}, {200, 100}, "ButtonKey", Off, "", 0);
            w.rows[a].keys[slot] = &key;
            w.rows[a].labels[slot] =
                &UiBuild::AddText(UiBuild::Stretch(scene, "Label", key.GetTransform()), 36,
                                  engine::TextAnchor::MiddleCenter);
        }
    }
    // Built without a term and kept in `w`, so that the window can write to it later.
    w.message = &UiBuild::Label(scene, "Message", panel, UiBuild::Bottom, {0, 290}, {820, 120}, 40,
                                engine::TextAnchor::MiddleCenter);
    w.resetButton = &UiBuild::Button(scene, "ResetButton", panel, UiBuild::Bottom, {0, 110},
                                     {600, 140}, "ButtonGreen", Green, "Controls/Reset", 52);
    w.closeButton = &CloseButton(scene, panel);
    window.Bind(w);
    return window;
}

}  // namespace services
