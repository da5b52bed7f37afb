#include "data/IOHelper.h"

#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Sample {
    int Value = 0;
    static constexpr auto JsonFields() { return std::tuple{JSON_FIELD(Sample, Value)}; }
};

std::string Read(const std::filesystem::path& path) {
    std::ifstream stream(path);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

} // namespace

TEST(IOHelper, WritesAtomicallyAndLeavesNoTemporaryFiles) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{1}));
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{2}));
    EXPECT_EQ(Read(path), R"({"Value":2})");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_EQ(IOHelper::ReadSaveData<Sample>(path)->Value, 2);
}

TEST(IOHelper, FailedWriteKeepsTheOldFileWhole) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{1}));
    // A folder where the temporary file would go makes the write fail; the old save must survive.
    std::filesystem::create_directory(path + ".tmp-" + std::to_string(::getpid()));
    testsupport::LogCapture log;
    EXPECT_FALSE(IOHelper::WriteData(path, Sample{2}));
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(Read(path), R"({"Value":1})");
}

TEST(IOHelper, EmptyTextWritesNothing) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    EXPECT_TRUE(IOHelper::WriteText(path, ""));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(IOHelper, CreatesFolderAndEmptyFileOnlyWhenMissing) {
    testsupport::TempDir dir;
    std::string folder = (dir.Path() / "Save").string() + "/";
    IOHelper::CreateDirAndFile(folder, "A.json");
    EXPECT_EQ(Read(folder + "A.json"), "");
    std::ofstream(folder + "A.json") << "kept";
    IOHelper::CreateDirAndFile(folder, "A.json");
    EXPECT_EQ(Read(folder + "A.json"), "kept");
}
