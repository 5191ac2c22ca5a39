// A shared rating table, ordered the way the rating screen asks for it and read row by row.
#include "CloudFixture.h"
#include "FuzzText.h"

namespace {
grove_fuzz::CloudFixture& Fixture() {
    static grove_fuzz::CloudFixture fixture;
    return fixture;
}

// The screen's reading of a row: a whole-number record and a name.
void ReadRow(const engine::CloudChild& row) {
    if (!row.Value.is_object()) return;
    const auto wave = row.Value.find("Wave");
    if (wave == row.Value.end() || !wave->is_number_integer()) return;
    (void)std::to_string(wave->get<long long>());
    const auto name = row.Value.find("Name");
    if (name != row.Value.end() && name->is_string()) (void)name->get<std::string>();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grove_fuzz::CloudFixture& fixture = Fixture();
    fixture.StoreRaw("EndlessAncientForest", grove_fuzz::AsText(data, size));
    for (std::size_t limit : {std::size_t{0}, std::size_t{10}}) {
        fixture.Database().GetChildrenOrderedBy(
            "EndlessAncientForest", "Wave", limit, [&](engine::CloudChildrenResult result) {
                if (!result.Ok) {
                    grove_fuzz::Require(!result.Error.empty(), "a failed read says why");
                    return;
                }
                grove_fuzz::Require(limit == 0 || result.Children.size() <= limit,
                                    "the limit holds");
                for (const engine::CloudChild& row : result.Children) ReadRow(row);
            });
    }
    return 0;
}
