/*
 * Checks that output written through OutputFile and OutputBatch takes its final name only on
 * commit, and that giving up leaves the directory as it was. The tests on regular files work in a
 * ScopedWorkDir and compare file contents, and most compare the directory listing too, since a
 * leftover temporary file shows only there. Devices are opened by their own path and need no work
 * directory.
 */
#include "fixtures.h"
#include "output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>

namespace {

// Sorted because readdir promises no order. Names starting with a dot are left out, which drops
// "." and ".." but hides other dot files too.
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
        // Closing is not committing: the old out.txt and the temporary file are both still there.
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
                  // The exception unwinds through the OutputFile before any commit, so its
                  // destructor has to remove the temporary file.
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
        // In sorted order the temporary of a.txt comes first; rfind from position 0 is a test for
        // the prefix alone.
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
                  // The width turns one argument into 100,000 zeros. /dev/full fails writes for
                  // want of space, and the failure may surface in print or in commit.
                  file.print("%0100000d", 0);
                  file.commit();
              }),
              "Can't write file: /dev/full\n");
    OutputFile null("/dev/null", "Can't open file");
    null.print("x");
    null.commit();
}

TEST(OutputFile, RoomMadeAheadOfTheWritesIsGivenBack)
{
    // Under a limit on the file's size, room is never made past it: its
    // signal would end the run that the bytes themselves fit.
    for (rlim_t limit : {RLIM_INFINITY, rlim_t(1) << 20}) {
        SCOPED_TRACE(limit);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit lowered = before;
        // A soft limit above the hard one is refused, hence the minimum. The finished file has
        // 300,010 bytes, well below the lower limit of 1,048,576.
        lowered.rlim_cur = std::min(limit, before.rlim_max);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
        ScopedWorkDir dir;
        OutputFile file("out.txt", "Can't open file");
        file.print("head\n");
        long end = file.flushed_end();
        std::string body(300000, 'b');
        file.make_room(end + static_cast<long>(body.size()));
        file.write_at({body}, end);
        // The body was placed by offset, so the stream has to be moved past it, or the tail would
        // land on the body's bytes.
        file.continue_at(end + static_cast<long>(body.size()));
        file.print("tail\n");
        file.commit();
        // The limit holds for the whole process, so it is put back before later tests run.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_TRUE(read_file("out.txt") == "head\n" + body + "tail\n");
    }
}
