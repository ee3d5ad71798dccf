#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "tamo/wrapper/foreign/ForeignCaller.h"
#include "tamo/wrapper/native/tamodata.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A record that a query fails to release shows in the sanitizer build.
class ForeignLists : public ForeignCaller {
 protected:
  ~ForeignLists() override {
    releaseRecordsFromTableEndsV(&headers);
    releaseRecordsFromTableKennzahl(&kennzahlen);
  }

  /// Releases `parts` and gives their fields.
  std::vector<std::string> takeFields() {
    std::vector<std::string> fields;
    for (const EstNdsDatenteilInfo* part : parts) fields.push_back(part->FeldKennung);
    releaseRecordsFromTableEndsD(&parts);
    return fields;
  }

  std::list<EstNdsVorsatzInfo*> headers;
  std::list<EstNdsDatenteilInfo*> parts;
  std::list<KennzahlInfo*> kennzahlen;
  std::list<std::string> copies;
};

TEST_F(ForeignLists, WithoutAListAQueryGives51AndAsksNothing) {
  store({{"0100001"}});
  const LogCapture log;
  const std::vector codes{getRecordsFromTableEndsV(nullptr),
                          getEndsVBySteuerSchluesselAndJahr(&key, "2008", nullptr),
                          getRecordsFromTableEndsVForDB2NDS(nullptr),
                          getRecordsFromTableEndsD(&key, "2008", nullptr),
                          getRecordsFromTableEndsDForDB2NDS(nullptr),
                          getRecordsFromTableEndsDFormularForDB2NDS(nullptr),
                          getRecordsFromTableKennzahl("2008", "0100001", "00001", nullptr),
                          getRecordsLfdNrVordruckFromEndsD(&key, "2008", "ESt1A", nullptr)};

  EXPECT_THAT(codes, testing::Each(51));
  EXPECT_THAT(log.lines(), ElementsAre("tamoLog: Aufruf:  (99) getRecordsFromTableEndsV() (99)",
                                       "tamoLog: Ende:  (99) getRecordsFromTableEndsV() (99)"));
}

TEST_F(ForeignLists, AQueryThatFindsNothingGives0AndAppendsNothing) {
  const std::vector codes{getRecordsFromTableEndsV(&headers),
                          getEndsVBySteuerSchluesselAndJahr(&key, "2008", &headers),
                          getRecordsFromTableEndsVForDB2NDS(&headers),
                          getRecordsFromTableEndsD(&key, "2008", &parts),
                          getRecordsFromTableEndsDForDB2NDS(&parts),
                          getRecordsFromTableEndsDFormularForDB2NDS(&parts),
                          getRecordsFromTableKennzahl("2009", "0100001", "00001", &kennzahlen),
                          getRecordsLfdNrVordruckFromEndsD(&key, "2008", "ESt1A", &copies)};
  EXPECT_THAT(codes, testing::Each(0));

  // Here the twin gives 0 and yet hands out a record.
  store({{"0202309"}});
  EXPECT_EQ(getRecordsFromTableEndsDForDB2NDS(&parts), 0);

  EXPECT_TRUE(headers.empty() && parts.empty() && kennzahlen.empty() && copies.empty());
}

TEST_F(ForeignLists, HeadersAreAppendedFromTheirTextOrTheirRecord) {
  store({{"0100001"}});
  updateTelenummerForEndsV(&key, "2008", "ABC");

  const LogCapture log;
  EXPECT_EQ(getRecordsFromTableEndsV(&headers), 1);
  EXPECT_EQ(getEndsVBySteuerSchluesselAndJahr(&key, "20089", &headers), 1);
  EXPECT_EQ(getRecordsFromTableEndsVForDB2NDS(&headers), 0);

  std::vector<std::string> seen;
  for (const EstNdsVorsatzInfo* header : headers) {
    seen.push_back(header->SteuerSchluessel.StNr + " " + header->Telenummer);
  }
  EXPECT_THAT(seen, ElementsAre("9198011310010 ", "9198011310010 ", "9198011310010 ABC"));

  const std::string conversion = "EstNdsInfoConverter::convEingangsdatenStruct2EstNdsInfo";
  EXPECT_THAT(log.lines("_add_foreign"),
              ElementsAre("tamoLog: Aufruf:  (99) getRecordsFromTableEndsV() (99)",
                          "tamoLog: Aufruf:  (99) _getFirstEndsV() (99)",
                          "tamoLog: Beendet:  (99) _getFirstEndsV() (99)",
                          "tamoLog: Aufruf:  (99) " + conversion + " (99)",
                          "tamoLog: Beendet:  (99) " + conversion + " (99)",
                          "tamoLog: Ende:  (99) getRecordsFromTableEndsV() (99)"));
}

TEST_F(ForeignLists, DataPartsComeInTheOrderOfTheirQuery) {
  store({{"0202309"}, {"0100004"}, {"0100001"}});

  EXPECT_EQ(getRecordsFromTableEndsD(&key, "20089", &parts), 1);
  EXPECT_THAT(takeFields(), ElementsAre("0202309", "0100004", "0100001"));
  EXPECT_EQ(getRecordsFromTableEndsDFormularForDB2NDS(&parts), 0);
  EXPECT_THAT(takeFields(), ElementsAre("0100001", "0100004", "0202309"));
  EXPECT_EQ(getRecordsFromTableEndsDForDB2NDS(&parts), 1);
  EXPECT_THAT(takeFields(), testing::UnorderedElementsAre("0100001", "0100004"));
}

TEST_F(ForeignLists, ARecordIsTakenOverWithItsDataParts) {
  store({{"0100004"}});
  for (const int anzahl : {1, -1}) {
    NutzdatenStruct* nutzdaten = nullptr;
    dbReadAllFields(&key, "2008", &nutzdaten);
    nutzdaten->anzahl = anzahl;
    getDatenteilInfosFromNutzdatenStruct(nutzdaten, &parts);
  }
  getDatenteilInfosFromNutzdatenStruct(nullptr, &parts);
  EXPECT_THAT(takeFields(), ElementsAre("0100004"));
}

TEST_F(ForeignLists, KeyFiguresAreFoundWithCutTexts) {
  EXPECT_EQ(getRecordsFromTableKennzahl("2008x", "0100001x", "00001x", &kennzahlen), 1);
  ASSERT_THAT(kennzahlen, SizeIs(1));
  EXPECT_EQ(kennzahlen.front()->Feldkennung, "0100001");
  EXPECT_EQ(kennzahlen.front()->Format, "X");
}

TEST_F(ForeignLists, CopyNumbersComeInTextOrderWithoutTheirPadding) {
  store({{"0202309", "1", "01", "00002"}, {"0202309", "1", "01", "00001"}});
  DB_EndsD endsD{};
  std::strcpy(endsD.StNr, key.StNr);
  std::strcpy(endsD.Jahr, "2008");
  std::strcpy(endsD.VordruckName, "N");
  std::strcpy(endsD.LfdNrVordruck, "3");
  FillDB_EndsD(endsD);

  copies = {"kept"};
  EXPECT_EQ(getRecordsLfdNrVordruckFromEndsD(&key, "20089", "N", &copies), 1);
  EXPECT_THAT(copies, ElementsAre("kept", "00001", "00002", "3"));
  releaseRecordsLfdNrVordruckFromEndsD(&copies);
  EXPECT_THAT(copies, IsEmpty());
}

TEST_F(ForeignLists, ReleasesPassOverNullPointersAndEmptyArrays) {
  headers = {nullptr, new EstNdsVorsatzInfo};
  releaseRecordsFromTableEndsV(&headers);
  EXPECT_THAT(headers, IsEmpty());

  releaseRecordsFromTableEndsV(nullptr);
  releaseRecordsLfdNrVordruckFromEndsD(nullptr);
  releaseTamoWrapperArray(nullptr);
  for (const char* jahr : {"2008", "2009"}) {
    TamoWrapperArray* array = nullptr;
    _getRecordsFromTableKennzahl(jahr, "0100001", "00001", &array);
    const LogCapture log;
    releaseTamoWrapperArray(array);
    EXPECT_THAT(log.lines(), IsEmpty());
  }
}

}  // namespace
