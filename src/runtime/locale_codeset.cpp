/*
 * Sets the locale the environment names, and falls back to C.UTF-8 when that locale cannot be set
 * but its name asks for UTF-8. Whether text is UTF-8 is decided by the code set in use, or by the
 * part of a locale name after the dot.
 */
#include "runtime/locale_codeset.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// The name that decides the character set, looked up as setlocale does.
const char* CharacterSetLocale() {
  // The first non-empty variable wins: LC_ALL over LC_CTYPE over LANG.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  return nullptr;
}

}  // namespace

void UseEnvironmentLocale() {
  if (std::setlocale(LC_ALL, "") == nullptr && LocaleNamesUtf8(CharacterSetLocale()))
    std::setlocale(LC_ALL, "C.UTF-8");
}

bool LocaleSpeaksUtf8() { return IsUtf8Codeset(nl_langinfo(CODESET)); }

bool LocaleNamesUtf8(const char* name) {
  if (name == nullptr) return false;
  const std::string locale = name;
  const size_t dot = locale.find('.');
  // With no '@', find gives npos and substr takes the rest of the name; "hu_HU.UTF-8@euro" yields
  // "UTF-8".
  if (dot == std::string::npos) return false;
  // language_TERRITORY.codeset@modifier
  return IsUtf8Codeset(locale.substr(dot + 1, locale.find('@', dot) - dot - 1).c_str());
}

bool IsUtf8Codeset(const char* codeset) {
  return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}
