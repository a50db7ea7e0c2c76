// The game definition file: any bytes either parse or are refused, and a parsed record
// written out parses back to the same fields.
#include "records/game_definition.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parsed = ParseGameDefinition({data, size});
    if (!parsed) return 0;
    const auto bytes = EncodeGameDefinition(*parsed);
    fuzz::Require(bytes.size() == GameDefinition::kSize, "encoded definition size");
    const auto again = ParseGameDefinition(bytes);
    fuzz::Require(again.has_value(), "a written definition parses");
    fuzz::Require(again->FeatureType == parsed->FeatureType && again->Title == parsed->Title &&
                      again->GameType == parsed->GameType && again->CreditValue == parsed->CreditValue,
                  "definition reads back equal");
    fuzz::RequireSame(EncodeGameDefinition(*again), bytes, "definition bytes");
    return 0;
}
