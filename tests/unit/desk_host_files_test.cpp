// What the desk asks the host's file system: whether a path is a folder, and a folder's removal
// with everything in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desk/core/host_files.h"
#include "desk_temp_folder.h"

namespace {

TEST(HostFiles, IsDirectoryHoldsForFoldersAndLinksToThemOnly) {
  TempFolder folder;
  folder.makeFolder("dir");
  folder.writeFile("file", "x");
  ASSERT_EQ(symlink(folder.at("dir").c_str(), folder.at("link").c_str()), 0);
  EXPECT_TRUE(desk::IsDirectory(folder.at("dir")));
  EXPECT_TRUE(desk::IsDirectory(folder.at("link")));
  EXPECT_FALSE(desk::IsDirectory(folder.at("file")));
  EXPECT_FALSE(desk::IsDirectory(folder.at("missing")));
}

// A link inside the folder is removed as a link: what it names outside stays whole.
TEST(HostFiles, RemoveFolderRemovesEverythingInItButFollowsNoLink) {
  TempFolder folder;
  folder.makeFolder("kept");
  folder.writeFile("kept/precious", "keep me");
  folder.makeFolder("gone/deep/deeper");
  folder.writeFile("gone/deep/deeper/file", "x");
  folder.writeFile("gone/top", "y");
  ASSERT_EQ(symlink(folder.at("kept").c_str(), folder.at("gone/deep/link").c_str()), 0);
  desk::RemoveFolder(folder.at("gone"));
  EXPECT_FALSE(std::filesystem::exists(folder.at("gone")));
  EXPECT_EQ(folder.readFile("kept/precious"), "keep me");
}

}  // namespace
