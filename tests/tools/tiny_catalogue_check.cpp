// Compiled together with the tables of tiny_catalogue/; ends with status 0 if they hold its rows.

#undef NDEBUG
#include <cassert>
#include <string_view>

#include "tamo/master/data/catalogue/Tables.h"

using namespace std::string_view_literals;
using namespace tamo::catalogue;

int main() {
  constexpr int k2007 = 9;
  constexpr int k2008 = 10;
  constexpr int kFormN = static_cast<int>(VordruckEnum::kN);

  assert(kFormulare.count == 3 && kFormulare.list[2].vordruckName == "N"sv);
  assert(kFehlertexte.list[1].text == "Zu lang."sv && kFehlertexte.list[1].isFormalerFehler == 1);
  assert(kFinanzaemter.list[1].BufaNr == "1070"sv && kFinanzaemter.list[1].HauptBufaNr == "1040"sv);

  const t_feld_jahr_index& fields = kFelder.list[k2008];
  assert(fields.count == 3 && fields.start == 1 && fields.nFelder == 2);
  assert(fields.lists()[0].vordruckIndexName == "Alle"sv && fields.lists()[0].count == 2);
  assert(fields.allFelder[0] == kFelder.list[k2007].allFelder[0]);
  const t_feld& field = *fields.lists()[2].list[0];
  assert(field.vordruckSortId == 7 && field.blockNr == "1010"sv && field.zeile == 3 &&
         field.feld == 4 && field.sonderzeile == "a"sv && field.vpeDfId == 1 && field.sort == 5);

  assert(kFeldtexte.ofYear(k2007).empty());
  const t_feldtext& text = kFeldtexte.ofYear(k2008)[0];
  assert(text.vordruckSortId == 7 && text.druckwert == 'N' && text.sort == 2 && text.vpeDfId == 1);
  assert(text.text == "\"Gr\366\337e\" in \2441?\?!"sv);

  assert(kBloecke.list[k2008].vordrucke[kFormN].list[1]->zeilenindex == 2);
  const t_blocktext& line = *kBlocktexte.list[k2008].vordrucke[kFormN].list[0];
  assert(line.zeilenindex == "02"sv && line.text == "Lohn\\nin \244"sv);

  const t_lfd_nr_vordruck_index& copies = *kKennzahlen.list[k2008].lfdNrVordruckIndex;
  assert(copies.count == 2 && copies.list[0]->list[0] == copies.list[1]->list[0]);
  const t_kennzahl& figure = *copies.list[0]->list[0];
  assert(figure.sachbereich == "47"sv && figure.untersachbereich == "0"sv &&
         figure.kennzahl == "110"sv && figure.format == 'G' && figure.fuehrende0 == 1 &&
         figure.sonderDruck == "ha/a/m"sv && figure.maxLaenge == "12"sv && figure.eingefKZ == ' ' &&
         figure.MZI == "9"sv && figure.vordruckEnum == VordruckEnum::kN);
}
