#include "fixtures.h"
#include "output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>

namespace {

std::vector<std::string> names_in(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = opendir(directory.c_str());
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(OutputFile, TakesItsNameOnlyWhenCommitted)
{
    ScopedWorkDir dir;
    write_file("out.txt", "previous\n");
    {
        OutputFile file("out.txt", "Can't open file");
        file.print("new %d\n", 1);
        file.close();
        EXPECT_EQ(read_file("out.txt"), "previous\n");
        EXPECT_EQ(names_in(".").size(), 2u);
        file.commit();
    }
    EXPECT_EQ(read_file("out.txt"), "new 1\n");
    EXPECT_EQ(names_in("."), std::vector<std::string>{"out.txt"});
}

TEST(OutputFile, AnAbandonedFileLeavesThePreviousOneAndNoTrace)
{
    ScopedWorkDir dir;
    write_file("out.txt", "previous\n");
    EXPECT_EQ(failure_of([] {
                  OutputFile file("out.txt", "Can't open file");
                  file.print("half written");
                  throw Failure("Something failed\n");
              }),
              "Something failed\n");
    EXPECT_EQ(read_file("out.txt"), "previous\n");
    EXPECT_EQ(names_in("."), std::vector<std::string>{"out.txt"});
}

TEST(OutputBatch, CommitsEveryFileTogether)
{
    ScopedWorkDir dir;
    {
        OutputBatch batch;
        batch.create("a.txt", "Can't open file").print("a");
        batch.create("b.txt", "Can't open file").print("b");
        EXPECT_TRUE(names_in(".")[0].rfind("a.txt.tmp-", 0) == 0);
        batch.commit();
    }
    EXPECT_EQ(names_in("."), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(read_file("b.txt"), "b");
    {
        OutputBatch abandoned;
        abandoned.create("a.txt", "Can't open file").print("again");
    }
    EXPECT_EQ(read_file("a.txt"), "a");
    EXPECT_EQ(names_in(".").size(), 2u);
}

TEST(OutputFile, DevicesAreWrittenDirectly)
{
    EXPECT_EQ(failure_of([] {
                  OutputFile file("/dev/full", "Can't open file");
                  file.print("%0100000d", 0);
                  file.commit();
              }),
              "Can't write file: /dev/full\n");
    OutputFile null("/dev/null", "Can't open file");
    null.print("x");
    null.commit();
}
