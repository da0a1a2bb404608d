/*
 * Answers fixed questions of the viewer window from small tables searched row by row: action
 * visibility by role, flag picture by language and text number by English form code. A key without
 * a row gets a default: true, -1 or 0 respectively. The first window bounds are computed instead,
 * from the role and the screen size.
 */
#include "viewer_tables.h"

#include <cmath>

namespace vrk {

const std::array<ViewerActionRow, 15> ViewerModeActions = {{
    {"actSzukaj", true, false},
    {"actDodajNotatke", true, false},
    {"actNotatki", true, false},
    {"actDrukuj", true, false},
    {"actUstawieniaDrukarki", true, false},
    {"actKoniec", true, false},
    {"actKopiujHaslo", true, false},
    {"actZawszeNaWierzchu", true, false},
    {"actKonfiguracja", true, false},
    {"actCzcionkaInterfejsu", true, false},
    {"mnuPomoc", true, false},  // the help menu
    {"actPomocSpis", true, false},
    {"actOSlowniku", true, false},
    {"actPokazujBiezaceSlowo", false, true},
    {"actZamknijWew", false, true},
}};

bool ViewerActionShown(std::string_view name, ViewerRole role) {
  for (const auto& row : ViewerModeActions)
    if (row.Name == name) return role == ViewerRole::StandAlone ? row.StandAlone : row.Inner;
  return true;
}

const std::array<FlagPictureRow, 7> FlagPictures = {{
    {1, 10}, {2, 12}, {3, 11}, {4, 13}, {5, 15}, {6, 16}, {7, 20},
}};

int FlagPicture(int language) {
  for (const auto& row : FlagPictures)
    if (row.Language == language) return row.Picture;
  return -1;
}

WindowBounds InitialViewerBounds(ViewerRole role, int screenWidth, int screenHeight) {
  double f = 0;
  double e = 0;
  if (role == ViewerRole::StandAlone) {
    // In each pair 2f + e is 1, which centres the window. The width alone picks the pair, for the
    // vertical measures too. A width of exactly 800 takes the narrow pair here but the wide one in
    // the inner role.
    f = screenWidth < 801 ? 0.1 : 0.2;
    e = screenWidth < 801 ? 0.8 : 0.6;
  } else {
    f = screenWidth < 800 ? 0.2 : 0.25;
    e = screenWidth < 800 ? 0.6 : 0.5;
  }
  const auto part = [](double factor, int length) { return static_cast<int>(std::lround(factor * length)); };
  // An inner window on 1024 x 768 takes 0.25 and 0.5, giving left 256, top 192, width 512 and
  // height 384.
  return {part(f, screenWidth), part(f, screenHeight), part(e, screenWidth), part(e, screenHeight)};
}

const std::array<FormTextRow, 6> EnglishFormTexts = {{
    {15, 2063},  // plural form
    {17, 2065},  // plural and 3rd person present simple form
    {32, 2064},  // 3rd person present simple form
    {51, 2066},  // past simple and past participle form
    {52, 2067},  // past simple form
    {53, 2068},  // past participle form
}};

int EnglishFormText(int formCode) {
  for (const auto& row : EnglishFormTexts)
    if (row.FormCode == formCode) return row.Text;
  return 0;
}

}  // namespace vrk
