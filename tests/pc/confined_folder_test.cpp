// Host paths resolved beneath a folder, both ways: links followed while
// they stay inside, and no link followed at all (where the kernel lacks
// beneath-resolution).
#include "pc/confined_folder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using mq::pc::ConfinedFolder;
using Links = ConfinedFolder::Links;

// Each test runs once per links mode on a fresh temporary folder. The tree holds a real file in
// root, one outside it, a link that stays inside and two that lead out, so a path can be judged by
// where it ends and by whether it crosses a link.
class Confined : public ::testing::TestWithParam<Links> {
 protected:
  Confined() {
    fs::create_directories(root / "sub");
    fs::create_directories(temp.path() / "outside");
    std::ofstream(root / "sub" / "a.txt") << "a";
    std::ofstream(temp.path() / "outside" / "secret.txt") << "s";
    // Link targets are read from the link's own folder: "sub/a.txt" stays in root, while
    // "../outside/secret.txt" climbs to root's sibling.
    fs::create_symlink("sub/a.txt", root / "inside.txt");
    fs::create_symlink("../outside/secret.txt", root / "out.txt");
    fs::create_directory_symlink(temp.path() / "outside", root / "away");
  }
  bool opens(const std::string& path, int flags = O_RDONLY) const {
    return static_cast<bool>(folder.open(path, flags));
  }
  bool following() const { return GetParam() == Links::FollowInside; }

  mq::testing::TempFolder temp{"mq-confined-"};
  fs::path root = temp.path() / "root";
  // Must stay after temp and root, since members are initialised in declaration order. It also
  // receives root before the constructor body has created that directory.
  ConfinedFolder folder{root, GetParam()};
};

TEST_P(Confined, OpensWhatLiesInsideAndNothingOutside) {
  // Only the following mode depends on the kernel; Refuse is tested everywhere.
  if (following() && ConfinedFolder::available() != Links::FollowInside) {
    GTEST_SKIP() << "the kernel cannot resolve paths beneath a folder";
  }
  EXPECT_TRUE(opens("sub/a.txt"));
  EXPECT_TRUE(opens("sub", O_RDONLY | O_DIRECTORY));
  // An empty path names the folder itself.
  EXPECT_TRUE(opens("", O_PATH));
  // The one result that differs between the modes: the target lies inside, so only refusing links
  // makes it fail.
  EXPECT_EQ(opens("inside.txt"), following());
  EXPECT_EQ(opens("inside.txt", O_PATH), following());
  for (const char* path : {"out.txt", "away/secret.txt", "away", "../outside/secret.txt",
                           "sub/../../outside/secret.txt", "/etc/passwd"}) {
    EXPECT_FALSE(opens(path)) << path;
    EXPECT_FALSE(opens(path, O_PATH)) << path;
  }
  struct stat info {};
  EXPECT_FALSE(folder.status("away/secret.txt", info));
  EXPECT_TRUE(folder.status("sub/a.txt", info));
  EXPECT_EQ(info.st_size, 1);
  // A new file under the name of a link is refused, not made outside.
  EXPECT_FALSE(opens("out.txt", O_RDWR | O_CREAT | O_EXCL));
  // Without O_EXCL, and through a folder link, so the refusal must come from resolving "away" and
  // not from the name being taken.
  EXPECT_FALSE(opens("away/new.txt", O_RDWR | O_CREAT));
  EXPECT_FALSE(fs::exists(temp.path() / "outside" / "new.txt"));
}

TEST_P(Confined, ChangesActOnlyInside) {
  if (following() && ConfinedFolder::available() != Links::FollowInside) {
    GTEST_SKIP() << "the kernel cannot resolve paths beneath a folder";
  }
  const fs::path secret = temp.path() / "outside" / "secret.txt";
  const fs::perms before = fs::status(secret).permissions();
  EXPECT_NE(folder.setMode("out.txt", 0400), 0);
  EXPECT_NE(folder.setMode("away/secret.txt", 0400), 0);
  EXPECT_EQ(fs::status(secret).permissions(), before);
  EXPECT_NE(folder.remove("away/secret.txt"), 0);
  EXPECT_TRUE(fs::exists(secret));
  // Removing a link removes the link, not what it leads to.
  EXPECT_EQ(folder.remove("out.txt"), 0);
  EXPECT_TRUE(fs::exists(secret));
  // is_symlink looks at the link itself, where exists would follow it.
  EXPECT_FALSE(fs::is_symlink(root / "out.txt"));

  EXPECT_EQ(folder.setMode("sub/a.txt", 0400), 0);
  EXPECT_EQ(fs::status(root / "sub" / "a.txt").permissions(), fs::perms::owner_read);
  const std::vector<std::string> names = folder.names("sub");
  EXPECT_EQ(names, std::vector<std::string>{"a.txt"});
  // The folder behind "away" does hold a file, so an empty list here means the listing was
  // refused.
  EXPECT_TRUE(folder.names("away").empty());
}

INSTANTIATE_TEST_SUITE_P(Links, Confined, ::testing::Values(Links::FollowInside, Links::Refuse),
                         [](const auto& links) {
                           return links.param == Links::FollowInside ? "FollowInside" : "Refuse";
                         });

}  // namespace
