/*
 * Checks that resources are found by name without extension, that cache files can be written,
 * replaced, read and deleted, and that neither service reaches outside its folder. Both work on
 * one root inside a temporary folder, so what the cache writes the resources can read.
 */
#include "engine/services/files.h"

#include <gmock/gmock.h>

#include "engine/services/cache_folder.h"
#include "engine/services/resources.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class FilesTest : public testing::Test {
 protected:
  test::TempDir temp;
  // Declared after temp and before its two users, as members are initialised in this order.
  const fs::path root = temp.path() / "root";
  CacheFolder cache{root};
  const Resources resources{root};
};

TEST_F(FilesTest, ResourcesAreFoundWithoutTheirExtension) {
  // The s suffix keeps the leading zero byte, where a plain literal would end. The longer name and
  // the folder of the same name below must not be taken for this file.
  cache.Write("Maps/sections.bytes", "\0\xFF\r\n"s);
  cache.Write("Maps/sections_old.bytes", "other");
  cache.Write("Maps/empty.bytes", "");
  cache.Write("Maps/notes.txt", "\xEF\xBB\xBFtext");
  cache.Write("Maps/notes.xml", "<xml/>");
  cache.CreateFolder("Maps/sections");

  EXPECT_THAT(resources.Bytes("Maps/sections"), Optional(ElementsAre(0, 0xFF, '\r', '\n')));
  EXPECT_EQ(resources.Path("Maps/sections"), root / "Maps/sections.bytes");
  EXPECT_THAT(resources.Bytes("Maps/empty"), Optional(IsEmpty()));
  // The byte order mark is dropped, and the .txt file is found although an .xml one shares its
  // name.
  EXPECT_EQ(resources.Text("Maps/notes"), "text");
  EXPECT_EQ(resources.Text("Maps/notes.xml"), "<xml/>");
  for (const char* missing : {"Maps/section", "Maps", "Maps/", "Nowhere/sections", ""}) {
    EXPECT_EQ(resources.Bytes(missing), std::nullopt) << missing;
  }
}

TEST_F(FilesTest, ShippedResourcesAreFoundFromAnyWorkingFolder) {
  // The working folder belongs to the whole process, so it is put back for later tests.
  const fs::path before = fs::current_path();
  fs::current_path(temp.path());
  EXPECT_TRUE(Resources().Text("Text/en"));
  fs::current_path(before);
}

TEST_F(FilesTest, CacheFilesAreWrittenReplacedReadAndDeleted) {
  EXPECT_FALSE(cache.Exists("pictures/a..b.png"));
  EXPECT_TRUE(cache.Write("pictures/a..b.png", "a longer first content"));
  // Shorter than the first content, so leftovers of that would show.
  EXPECT_TRUE(cache.Write("pictures/a..b.png", "\0second"s));
  EXPECT_TRUE(cache.Exists("pictures/a..b.png"));
  EXPECT_EQ(cache.Read("pictures/a..b.png"), "\0second"s);

  EXPECT_FALSE(cache.Write("pictures", "over a folder"));
  EXPECT_EQ(cache.Read("pictures"), std::nullopt);
  EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1) << "a failed write left a file behind";

  EXPECT_TRUE(cache.Delete("pictures/a..b.png"));
  EXPECT_FALSE(cache.Delete("pictures/a..b.png"));
  EXPECT_FALSE(cache.Delete("pictures"));
}

TEST_F(FilesTest, NoNameLeavesItsFolder) {
  const fs::path secret = temp.path() / "secret";
  WriteFile(secret, "kept");
  // Makes the path through sub lead to a real place.
  cache.CreateFolder("sub");
  for (const std::string& name :
       {"../secret"s, "sub/../../secret"s, secret.string(), "..\\secret"s, "..\0x"s}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(cache.Exists(name));
    EXPECT_FALSE(cache.Read(name));
    EXPECT_FALSE(cache.Write(name, "overwritten"));
    EXPECT_FALSE(cache.Delete(name));
    // The suffix gives a name not yet taken, so that an existing file is not the reason for the
    // refusal.
    EXPECT_FALSE(cache.CreateFolder(name + "2"));
    EXPECT_FALSE(resources.Text(name));
  }
  EXPECT_EQ(ReadFile(secret), "kept");
}

}  // namespace
}  // namespace engine
