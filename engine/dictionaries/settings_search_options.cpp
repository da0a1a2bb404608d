/*
 * Prepares a search options object for a new look-up. The word and the caller's choice go in, the
 * settings and the language decide the case passes and the flag bits, and the result fields it
 * touches are reset, so a reused object keeps nothing of an earlier search in them.
 */
#include "settings_search_options.h"

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

void InitSearchOptions(int language, std::string_view word, bool allowLowerFirst, TZnajdzOpcje& options) {
  const TTransUstawienia& settings = Settings();
  options.Query = std::string(word);
  options.Tail.clear();
  options.AllowLowerFirst = allowLowerFirst ? 1 : 0;
  options.LowerFirst = (language == kLangGerman || settings.TlumaczZWielkiej) ? 1 : 0;
  options.LowerAll = settings.TlumaczWielkimi ? 1 : 0;
  std::uint16_t flags = 0;
  switch (language) {
    case kLangPolish:
      flags = 0x0C00;
      break;
    case kLangEnglish:
      // The contraction setting counts only together with the archaic text setting; alone it
      // leaves the flags at 0.
      if (settings.EnTekstArchaiczny) flags = settings.ArchaicContraction ? 0x0300 : 0x0100;
      break;
    case kLangFrench:
      // FrBezAkcentow wins over FrBezAkcentowDuze: both on give 0x2003, the second alone 0x2001,
      // neither 0x2000.
      flags = 0x2000 + (settings.FrBezAkcentow ? 3 : settings.FrBezAkcentowDuze ? 1 : 0);
      break;
    case kLangGerman:
      // The bits do not overlap, so the sums act as ORs: all three settings on give 0x00FC.
      flags = 0x00E0 + (settings.DeuSS ? 0x04 : 0) + (settings.DeuZapisDwiemaLiterami ? 0x08 : 0) +
              (settings.DeuWariantyArchaiczne ? 0x10 : 0);
      break;
    case kLangItalian:
      flags = settings.ItBezAkcentow ? 3 : 0;
      break;
    case kLangSpanish:
      flags = 3;
      break;
    default:
      break;
  }
  options.Flags = flags;
  options.AllowFormation = 0;
  options.FormationPasses = 0;
  options.MeaningValue = -1;
  options.WordValue = 0;
  options.Features = {};
  options.Options.Clear();
  options.FormationQuery.clear();
  options.FormedWord.clear();
  options.BaseForm.clear();
  options.TextBefore.clear();
  options.TextAfter.clear();
  options.PhraseTemplate.clear();
  options.ReplacementTemplate.clear();
}

}  // namespace vrk
