// A chapter file, checked against the real monster kinds.
#include "ContentCheck.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"

namespace {
// Set once by the initializer, which libFuzzer calls before the first input, and kept for the
// whole process.
battle::MonsterKindSet* kinds = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    content::ConfigReader reader = grove_fuzz::RealContent("MonsterKinds.json");
    kinds = new battle::MonsterKindSet();
    grove_fuzz::Require(battle::MonsterKindSet::Load(reader, *kinds),
                        "the real monster kinds load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The name only labels the fuzzed text: a failed load's message must begin with
    // "Chapter1.json: ".
    grove_fuzz::CheckContentLoad(
        grove_fuzz::AsText(data, size), "Chapter1.json", [](content::ConfigReader& reader) {
            // A new chapter per input keeps a half-filled one from reaching the next run.
            battle::Chapter chapter;
            return battle::AllChaptersConfig::LoadChapter(reader, *kinds, chapter);
        });
    return 0;
}
