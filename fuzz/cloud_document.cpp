// A stored cloud document (the players' records with their save copies) read every way the game
// reads one, and written back.
#include "CloudFixture.h"
#include "FuzzText.h"

namespace {
grove_fuzz::CloudFixture& Fixture() {
    static grove_fuzz::CloudFixture fixture;
    return fixture;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grove_fuzz::CloudFixture& fixture = Fixture();
    engine::LocalCloudDatabase& db = fixture.Database();
    fixture.StoreRaw("players", grove_fuzz::AsText(data, size));

    std::optional<nlohmann::json> document;
    db.Get("players", [&](engine::CloudResult result) {
        grove_fuzz::Require(result.Ok || !result.Error.empty(), "a failed read says why");
        document = std::move(result.Value);
    });
    db.Get("", [](engine::CloudResult) {});
    db.Get("players/player0/Save", [](engine::CloudResult) {});
    db.GetChildrenOrderedBy("players", "Save", 3, [](engine::CloudChildrenResult result) {
        grove_fuzz::Require(!result.Ok || result.Children.size() <= 3, "the limit holds");
    });
    if (!document) return 0;
    // What was read can be stored again and reads back as a document.
    bool stored = false;
    db.Set("copy", *document, [&](engine::CloudResult result) { stored = result.Ok; });
    if (stored) {
        db.Get("copy", [](engine::CloudResult result) {
            grove_fuzz::Require(result.Ok, "a stored copy reads back");
        });
    }
    db.Remove("copy", {});
    return 0;
}
