// The reference manual keeps up with the headers: every public routine of the
// toolkit's families has its entry, a "### `Name`" heading on one of the
// pages of docs/manual/, and every page the index lists exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource{MQ_SOURCE_DIR};

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Toolkit routines are the declarations at the start of a line whose names
// begin with a capital, as the routines' own names do (LineVE, MouseReset).
std::set<std::string> publicRoutines() {
  static const std::regex declaration(
      R"(^\s*(?:inline\s+)?(?:constexpr\s+)?(?:void|int16_t|int|int32_t|uint8_t|uint16_t|bool|double|float|std::string|std::vector<[^>]*>)\s+([A-Z][A-Za-z0-9]*)\()",
      std::regex::multiline);
  std::set<std::string> names;
  for (const char* family : {"video", "draw", "text", "image", "ui", "input"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / family)) {
      if (entry.path().extension() != ".hpp") continue;
      const std::string text = readFile(entry.path());
      for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m) {
        names.insert((*m)[1]);
      }
    }
  }
  return names;
}

std::string wholeManual() {
  std::string text;
  for (const auto& entry : fs::directory_iterator(kSource / "docs" / "manual")) {
    if (entry.path().extension() == ".md") text += readFile(entry.path());
  }
  return text;
}

TEST(Manual, EveryPublicRoutineHasItsEntry) {
  const std::set<std::string> routines = publicRoutines();
  ASSERT_GT(routines.size(), 50u);
  const std::string manual = wholeManual();
  for (const std::string& name : routines) {
    EXPECT_NE(manual.find("### `" + name + "`"), std::string::npos)
        << name << " has no \"### `" << name << "`\" entry in docs/manual/";
  }
}

TEST(Manual, EveryPageTheIndexListsExists) {
  const std::string index = readFile(kSource / "docs" / "manual" / "README.md");
  static const std::regex link(R"(\]\(([a-z0-9-]+\.md)\))");
  int pages = 0;
  for (std::sregex_iterator m(index.begin(), index.end(), link), end; m != end; ++m, ++pages) {
    EXPECT_TRUE(fs::exists(kSource / "docs" / "manual" / (*m)[1].str())) << (*m)[1];
  }
  EXPECT_GE(pages, 18);
}

}  // namespace
