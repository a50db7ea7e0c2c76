// A full disk or a folder turned read-only under the game: the Nth write from some moment
// on fails. The game plays on, the records on the disk stay whole as last saved, and
// once writes succeed again the next save puts the current game in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/atomic_file.h"
#include "records/teledyne.h"
#include "tests/sim/record_check.h"
#include "tools/sim/simulator.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> SavedFields(const MachineState& s) {
    TeleDyne r;
    TransferGameToDyne(s, r);
    return {r.Bytes.begin(), r.Bytes.end()};
}

std::vector<uint8_t> FieldsOf(const std::vector<uint8_t>& bytes) {
    TeleDyne read;
    read.Overlay(bytes);
    MachineState s;
    TransferDyneToGame(read, s);
    return SavedFields(s);
}

struct FaultCase {
    int error;
    int failFromWrite;   // the first write that fails, counted from the moment of the fault
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << std::strerror(c.error) << " from write " << c.failFromWrite;
}

class RecordFault : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override { SetAtomicWriteFaultForTesting({}); }
};

TEST_P(RecordFault, GameGoesOnOldRecordStaysWholeNextSaveSucceeds) {
    const FaultCase c = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("tresmont-fault-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    SimOptions o;
    o.seed = 17;
    o.storeFolder = folder;
    o.autoDouble = 5;
    Simulator sim(o);
    sim.Play(30);

    int writes = 0, failed = 0;
    SetAtomicWriteFaultForTesting([&](const fs::path&) {
        if (++writes < c.failFromWrite) return 0;
        ++failed;
        return c.error;
    });
    const int64_t gamesBefore = sim.Report().games;
    sim.Play(40);
    EXPECT_EQ(sim.Report().games, gamesBefore + 40) << "the game plays on";
    ASSERT_GT(failed, 0);

    // Whole, a record the game saved, and no newer than the last write that went through.
    const auto file = test::ReadProfileCopy(test::ProfileFileIn(folder));
    const auto stored = test::ReadProfileCopy(test::StoreCopyIn(folder));
    ASSERT_TRUE(file && stored);
    EXPECT_EQ(test::ProfileFault(file->bytes), "");
    EXPECT_EQ(test::ProfileFault(stored->bytes), "");
    EXPECT_LT(stored->gamesPlayed, sim.State().GamesPlayed);
    EXPECT_EQ(test::FolderFault(folder), "");
    // A failed write removes its temporary file: nothing is left for a start-up to clean.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        EXPECT_FALSE(IsAtomicTemporaryName(entry.path().filename().string())) << entry.path();

    // Space returns: the next save holds the game as it is.
    SetAtomicWriteFaultForTesting({});
    sim.Play(1);
    const auto after = test::ReadProfileCopy(test::ProfileFileIn(folder));
    const auto storedAfter = test::ReadProfileCopy(test::StoreCopyIn(folder));
    ASSERT_TRUE(after && storedAfter);
    EXPECT_EQ(FieldsOf(after->bytes), SavedFields(sim.State()));
    EXPECT_EQ(FieldsOf(storedAfter->bytes), SavedFields(sim.State()));
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(FullDiskAndReadOnlyFolder, RecordFault,
                         ::testing::Values(FaultCase{ENOSPC, 1}, FaultCase{ENOSPC, 2}, FaultCase{ENOSPC, 7},
                                           FaultCase{EACCES, 1}, FaultCase{EACCES, 4}),
                         [](const auto& info) {
                             return std::string(info.param.error == ENOSPC ? "NoSpace" : "NoAccess") + "FromWrite" +
                                    std::to_string(info.param.failFromWrite);
                         });

}  // namespace
}  // namespace tresmont
