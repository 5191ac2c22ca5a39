/*
 * Draws an ImGui window from a snapshot and turns clicks into a fresh Requests value, without
 * touching the game itself. The chapter and skill choices live on between frames in _selected and
 * _skill. The checkboxes flip local copies, so the caller has to apply a toggle and pass the new
 * state in the next View. The window's rectangle reaches the shield before the early return for a
 * collapsed window.
 */
#include "app/DevPanel.h"

#include <cstdio>
#include <string_view>

#include <imgui.h>

namespace frontend {

DevPanel::Requests DevPanel::Draw(const View& view) {
    Requests r;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.82f);
    ImGui::SetNextWindowCollapsed(true, ImGuiCond_FirstUseEver);
    const bool expanded = ImGui::Begin("Developer", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    // The title bar of a collapsed panel takes presses too.
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    _shield.SetRect(pos.x, pos.y, size.x, size.y);
    if (!expanded) {
        // ImGui wants End() after Begin() even when Begin() returned false.
        ImGui::End();
        return r;
    }
    if (!view.ready) {
        ImGui::TextUnformatted("Starting...");
    } else if (!view.inBattle) {
        ImGui::TextUnformatted("Battle of chapter:");
        char label[32];
        if (view.chapters)
            for (int number : *view.chapters) {
                // A dungeon's number is negative: -3 is labelled "Dungeon 3", while _selected
                // keeps -3.
                std::snprintf(label, sizeof(label), number > 0 ? "Chapter %d" : "Dungeon %d",
                              number > 0 ? number : -number);
                if (ImGui::RadioButton(label, _selected == number)) _selected = number;
            }
        if (ImGui::Button("Start battle (no energy)", ImVec2(220, 0))) r.startChapter = _selected;
    } else {
        ImGui::Text("Wave %d, %d monsters live, %d drawn", view.wave, view.liveMonsters,
                    view.drawnMonsters);
        ImGui::Text("Hero %d / %d", view.heroHealth, view.heroMaxHealth);
        if (ImGui::Button("Next wave")) r.changeWave = view.wave + 1;
        // Every skill key but None, by name.
        const auto& names = skills::PlayerSkillKeyNames;
        ImGui::SetNextItemWidth(220);
        // The names share this buffer, so what nameOf returns holds only until its next call.
        char name[64];
        const auto nameOf = [&](int i) {
            const std::string_view n = names[static_cast<size_t>(i)];
            // A string_view need not end in a null character, so its length goes in as the
            // precision.
            std::snprintf(name, sizeof(name), "%.*s", static_cast<int>(n.size()), n.data());
            return name;
        };
        if (ImGui::BeginCombo("##skill", nameOf(_skill))) {
            for (int i = 0; i < static_cast<int>(names.size()); ++i) {
                if (names[static_cast<size_t>(i)] == "None") continue;
                if (ImGui::Selectable(nameOf(i), i == _skill)) _skill = i;
            }
            ImGui::EndCombo();
        }
        ImGui::SameLine();
        if (ImGui::Button("Grant")) {
            r.grantSkill = true;
            // The index is cast straight to the key, so the name table has to stay in the order of
            // the enum's values.
            r.skill = static_cast<skills::PlayerSkillKey>(_skill);
        }
    }
    bool monsters = view.monstersEnabled;
    if (ImGui::Checkbox("Monsters", &monsters)) r.toggleMonsters = true;
    ImGui::SameLine();
    bool boss = view.bossAtStart;
    if (ImGui::Checkbox("Boss at start", &boss)) r.toggleBossAtStart = true;
    ImGui::Separator();
    ImGui::Text("%.1f ms/frame, render %.1f ms", view.frameMs, view.renderMs);
    ImGui::Text("%d draw calls, %d instances", view.drawCalls, view.instances);
    bool shake = view.cameraShake;
    if (ImGui::Checkbox("Camera shake", &shake)) r.toggleShake = true;
    bool fullscreen = view.fullscreen;
    if (ImGui::Checkbox("Fullscreen (F11)", &fullscreen)) r.toggleFullscreen = true;
    ImGui::Separator();
    // For a bug report: the battle under way (or the last one) to play again exactly.
    if (ImGui::Button(view.recording ? "Save this battle's replay"
                                     : "Save the last battle's replay"))
        r.saveReplay = true;
    if (view.replayNote && !view.replayNote->empty())
        ImGui::TextWrapped("%s", view.replayNote->c_str());
    ImGui::End();
    return r;
}

}  // namespace frontend
