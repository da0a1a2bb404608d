/*
 * Stores install folders in a private registry under scrambled value names and checks that the
 * product lookup reads them back through the line codec.
 */
#include "engine/dictionaries/product_value_codec.h"

#include <gtest/gtest.h>

#include "engine/dictionaries/line_codec.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// The install folder of a product, stored as the set-up writes it, is found
// through the line codec.
TEST(ProductValueCodec, InstallFolderThroughTheLineCodec) {
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  SetAppConst(ThisEditionConst());
  // The lookups below need the codec installed, since both value name and folder are stored
  // scrambled.
  InstallProductValueCodec();
  struct Case {
    int productId;
    std::string folder;
  } cases[] = {{23, "/opt/varnak/tarvik"}, {14, "/srv/programs/ed14"}, {2, "/old/two"}};
  for (const auto& c : cases) {
    // The product number takes part in the scrambling, so writing must use the same number and
    // variant as reading.
    const std::string name = LineCoder().ScrambleLine(kInstallFolderValue, c.productId, kProductValueVariant, false);
    EXPECT_NE(name, kInstallFolderValue) << c.productId;
    Registry reg;
    reg.SetRootKey(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(GetProductRegistryKey(c.productId), true)) << c.productId;
    reg.WriteString(name, LineCoder().ScrambleLine(c.folder, c.productId, kProductValueVariant, false));
    // The first reader returns the folder as stored; the second adds a closing slash.
    EXPECT_EQ(ReadProductInstallFolder(c.productId), c.folder) << c.productId;
    EXPECT_EQ(GetProductInstallFolder(c.productId), c.folder + "/") << c.productId;
  }
  // Removes the codec so that it does not stay set after this test.
  SetProductValueCodec(nullptr);
}

}  // namespace
}  // namespace vrk
