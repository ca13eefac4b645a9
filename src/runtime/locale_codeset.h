#pragma once

// Takes the locale the environment names. Where that is a UTF-8 locale this
// system lacks (LANG=hu_HU.UTF-8 without it installed), C.UTF-8 stands in,
// so that a UTF-8 terminal still gets the PC glyphs, not ASCII stand-ins.
void UseEnvironmentLocale();

// Whether the locale in use, by its code set, speaks UTF-8: what decides
// between the PC glyphs and their ASCII stand-ins.
bool LocaleSpeaksUtf8();

// Whether a locale name such as "hu_HU.UTF-8" or "C.utf8" asks for UTF-8.
bool LocaleNamesUtf8(const char* name);

// Whether a code set, as nl_langinfo(CODESET) names it, is UTF-8.
bool IsUtf8Codeset(const char* codeset);
