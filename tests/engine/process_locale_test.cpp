// The engine's texts do not depend on the process locale. The program's toolkit sets
// the process locale from the environment at start, so a player whose locale writes
// decimals with a comma must still get the game's own formats, never a crash.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/number_format.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;

// A locale of our own whose decimal point is a comma, compiled for the test (a machine
// may have no such locale installed); the process takes its numbers from it while the
// object lives.
class CommaNumericLocale {
public:
    CommaNumericLocale() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("tresmont-locale-" + std::to_string(rd()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "comma.src") << "LC_NUMERIC\n"
                                             "decimal_point \"<U002C>\"\n"
                                             "thousands_sep \"<U002E>\"\n"
                                             "grouping 3;3\n"
                                             "END LC_NUMERIC\n";
        // localedef warns about the categories left out and says so in its exit code;
        // whether the locale was made shows in its folder.
        const std::string command = "localedef -c -i '" + (dir_ / "comma.src").string() + "' -f UTF-8 '" +
                                    (dir_ / "xx_COMMA.UTF-8").string() + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
        setenv("LOCPATH", dir_.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "xx_COMMA.UTF-8") != nullptr;
    }
    ~CommaNumericLocale() {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool Active() const { return active_; }

private:
    fs::path dir_;
    bool active_ = false;
};

TEST(ProcessLocale, ACommaDecimalPointChangesNoText) {
    CommaNumericLocale comma;
    // localedef and its UTF-8 character map come with the system's locales package.
    ASSERT_TRUE(comma.Active()) << "could not make a test locale (is the 'locales' package installed?)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    ASSERT_STREQ(probe, "0,5") << "the test locale is not in force";

    const FormatSettings us{};
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"%-.2n", 1234.5, "1,234.50"}, {"%-.0n", 1e14, "100,000,000,000,000"}, {"%2m", -0.125, "-$0.13"},
        {"%-.3f", 2.0625, "2.063"},    {"%4f", 99.5, "99.50"},                {"%d", 1e17, "100000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.format, c.value, us), c.text) << c.format;
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    EXPECT_EQ(FloatToStr(1.5e-5), "1.5E-5");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
}

}  // namespace
}  // namespace tresmont
