// What the configurator needs before its window or driver runs, without Qt:
// this edition's record, the registry store and the product-value codec
// (the install folder's registry value is coded); the interface language
// from the product key (read, never written); the install folder.
#pragma once

#include <string>

namespace vrk {

// Installs the edition record, the registry store and the codec.
void InitialiseKonfigModules();

// "JezykInterfejsu" of the product key under HKEY_CURRENT_USER when it
// holds one of the edition's interface languages, else the edition's
// default interface language.
int KonfigInterfaceLanguage();

// The product's install folder, else the program folder; ending in '/'.
std::string KonfigInstallFolder();

}  // namespace vrk
