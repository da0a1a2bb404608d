/*
 * Sets up the edition record, registry store and codec, then answers the interface language and
 * install folder from them. InitialiseKonfigModules has to run first, since the other two read
 * through what it installs.
 */
#include "konfig_startup.h"

#include <cstdint>

#include "engine/dictionaries/product_value_codec.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_helpers.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {

void InitialiseKonfigModules() {
  SetAppConst(ThisEditionConst());
  InstallDefaultRegistryStore();
  InstallProductValueCodec();
}

int KonfigInterfaceLanguage() {
  std::int32_t stored = 0;
  // The range is tested before the cast and test(), because a negative number would turn into a
  // huge index.
  if (RegReadInteger(RegistryRoot::CurrentUser, AppConst().ProductKey, "JezykInterfejsu", stored) && stored >= 0 &&
      stored < static_cast<std::int32_t>(AppConst().InterfaceLanguages.size()) &&
      AppConst().InterfaceLanguages.test(static_cast<std::size_t>(stored)))
    return stored;
  return AppConst().DefaultInterfaceLanguage;
}

std::string KonfigInstallFolder() {
  const std::string folder = GetProductInstallFolder(kThisProductId);
  return folder.empty() ? ProgramFolder() : folder;
}

}  // namespace vrk
