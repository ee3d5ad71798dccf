/*
 * Checks the header of a return: its copy under another tax key, the trimming of the return
 * address, the NDS text, the printed form and the list of differences. Most tests start from
 * lettered, whose fields hold different characters, so the expected texts show which field ends up
 * at which place and a swapped or dropped one is noticed.
 */
#include <gmock/gmock.h>

#include "support/Printed.h"
#include "tamo/est/data/EstNdsVorsatz.h"

namespace {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

/// Every field holds a letter of its own.
EstNdsVorsatz lettered() {
  EstNdsVorsatz v(SteuerSchluessel("1", "2", "3"), "a");
  char letter = 'b';
  // The order of this list deals out the letters, from b for VersionsNr to x for TransferTicket.
  // The expected texts below rely on it: a field inserted here shifts the letters of those after
  // it.
  for (std::string* field : {&v.VersionsNr,
                             &v.FaNr,
                             &v.OrdNrArt,
                             &v.UnterfallArt,
                             &v.Vorgang,
                             &v.UebermittlungsDatum,
                             &v.UebermittlungsZeit,
                             &v.ErstellDatum,
                             &v.ErstellZeit,
                             &v.IdNr,
                             &v.AbsName,
                             &v.AbsStr,
                             &v.AbsPlz,
                             &v.AbsOrt,
                             &v.Copyright,
                             &v.Testmerker,
                             &v.Telenummer,
                             &v.ProgrammVersionKX,
                             &v.ProgrammVersionEX,
                             &v.ArtAdrRueck,
                             &v.AdrRueck,
                             &v.OeffSchl,
                             &v.TransferTicket}) {
    *field = letter++;
  }
  return v;
}

TEST(EstNdsVorsatz, MovesToAnotherTaxCaseWithEverythingElse) {
  EstNdsVorsatz source = lettered();
  source.flags.ust = true;

  // Only the first of the three numbers changes, so the comparison must report exactly one
  // difference.
  EstNdsVorsatz moved(source, SteuerSchluessel("9", "2", "3"));

  EXPECT_THAT(EstNdsVorsatz::diff(source, moved), testing::ElementsAre("StNr1: 1 != StNr2: 9"));
  EXPECT_TRUE(moved.flags.containsUst());
  EXPECT_FALSE(moved.isNull);
  // A null header stays null, even when it is copied under a real key.
  EXPECT_TRUE(EstNdsVorsatz(EstNdsVorsatz(), SteuerSchluessel("9")).isNull);
}

TEST(EstNdsVorsatz, TrimsTheReturnAddress) {
  EstNdsVorsatz vorsatz;
  // Blanks in front and the line end behind are cut off; the blanks inside the address stay.
  vorsatz.setAdrRueck("  Am Markt 1\r\n");
  EXPECT_EQ(vorsatz.AdrRueck, "Am Markt 1");
}

TEST(EstNdsVorsatz, NdsTextFillsFiveFieldsAndTakesTheRestAsTheyAre) {
  // The tax number 1 is padded to 13 places, while c and d take just the one character they hold.
  // A value that is too short therefore moves everything behind it to the left.
  EXPECT_EQ(lettered().getNdsVOhneLaenge(), "V0007cd1" + blanks(12) + "eafghSENDS-V" + blanks(16) +
                                                "ijklmnopqr" + blanks(7) + "070102" + blanks(10) +
                                                "3" + blanks(10) + "x" + blanks(27));
  // A default header shows JJJJMMTT and hhmmss at the places where the lettered one has g and h.
  EXPECT_EQ(EstNdsVorsatz().getNdsVOrgansiationsTeil(), "0007" + blanks(13) + "JJJJMMTThhmmssSE");
  EXPECT_EQ(EstNdsVorsatz().getNdsVOhneLaenge().size(), 118u);
}

TEST(EstNdsVorsatz, PrintsEveryFieldButVorgang) {
  // The letter f is absent between e and g, since Vorgang is not printed. The line break after the
  // brace is part of the output.
  EXPECT_EQ(printed(lettered()),
            "EstNdsVorsatzInfo:={SteuerSchluessel=#N#1#Id1#2#Id2#3, Jahr=a, VersionsNr=b, FaNr=c, "
            "OrdNrArt=d, UnterfallArt=e, UebermittlungsDatum=g, UebermittlungsZeit=h, "
            "ErstellDatum=i, ErstellZeit=j, IdNr=k, AbsName=l, AbsStr=m, AbsPlz=n, AbsOrt=o, "
            "Copyright=p, Testmerker=q, Telenummer=r, ProgrammVersionKX=s, ProgrammVersionEX=t, "
            "ArtAdrRueck=u, AdrRueck=v, OeffSchl=w, TransferTicket=x}\n");
}

TEST(EstNdsVorsatz, ReportsDifferencesInAFixedOrder) {
  EXPECT_THAT(EstNdsVorsatz::diff(lettered(), lettered()), testing::IsEmpty());
  // The names run alphabetically up to Vorgang, then come Jahr and TransferTicket.
  // UebermittlungsDatum, UebermittlungsZeit, Testmerker, Telenummer and ProgrammVersionKX differ
  // here too but are not reported, so an empty list does not prove that two headers are equal.
  EXPECT_THAT(EstNdsVorsatz::diff(EstNdsVorsatz(), lettered()),
              testing::ElementsAreArray({
                  "AbsName1:  != AbsName2: l",
                  "AbsOrt1:  != AbsOrt2: o",
                  "AbsPlz1:  != AbsPlz2: n",
                  "AbsStr1:  != AbsStr2: m",
                  "AdrRueck1:  != AdrRueck2: v",
                  "ArtAdrRueck1:  != ArtAdrRueck2: u",
                  "Copyright1:  != Copyright2: p",
                  "ErstellDatum1:  != ErstellDatum2: i",
                  "ErstellZeit1:  != ErstellZeit2: j",
                  "FaNr1:  != FaNr2: c",
                  "IdNr1:  != IdNr2: k",
                  "OeffSchl1:  != OeffSchl2: w",
                  "OrdNrArt1:  != OrdNrArt2: d",
                  "ProgrammVersionEX1:  != ProgrammVersionEX2: t",
                  "StNr1:  != StNr2: 1",
                  "SteuerId1-1:  != SteuerId1-2: 2",
                  "SteuerId2-1 :  != SteuerId2-2: 3",
                  "UnterfallArt1:  != UnterfallArt2: e",
                  "VersionsNr1:  != VersionsNr2: b",
                  "Vorgang1:  != Vorgang2: f",
                  "Jahr1:  != Jahr2: a",
                  "TransferTicket1:  != TransferTicket2: x",
              }));
}

}  // namespace
