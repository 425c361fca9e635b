// Whether the user's locale writes its characters in UTF-8, as the
// environment names it (POSIX: the first of LC_ALL, LC_CTYPE and LANG that
// is set and not empty). Read from the names alone: the C library's locale
// is never set, so nothing else the program does (numbers, the dialogue)
// can change with it.
#ifndef AIRDIST_DEVICES_LOCALE_CHARSET_H_
#define AIRDIST_DEVICES_LOCALE_CHARSET_H_

namespace airdist {

// True when the first of the three names that is not null or empty has
// the codeset UTF-8, in any case, with or without the hyphen
// ("C.UTF-8", "en_US.utf8", "de_DE.UTF-8@euro"), or is that codeset alone
// ("UTF-8"). "C", "POSIX", "en_US" (its codeset is the locale's own) and
// no name at all are not.
bool NamesUtf8(const char* lc_all, const char* lc_ctype, const char* lang);

// NamesUtf8 of this process's environment.
bool LocaleIsUtf8();

}  // namespace airdist

#endif  // AIRDIST_DEVICES_LOCALE_CHARSET_H_
