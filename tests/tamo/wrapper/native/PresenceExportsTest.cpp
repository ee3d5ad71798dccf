#include <algorithm>
#include <map>

#include "NativeFixture.h"
#include "support/LogCapture.h"

namespace {

using Check = decltype(&_CheckDB_EndsD_KAP_Exists);
using Count = decltype(&_CheckDB_EndsD_L_Count);

const std::map<std::string, Check> kFormChecks{
    {"AUS", _CheckDB_EndsD_AUS_Exists},
    {"AUS_EF", _CheckDB_EndsD_AUS_EF_Exists},
    {"AUS_EF_V", _CheckDB_EndsD_AUS_EF_V_Exists},
    {"AUS_EM", _CheckDB_EndsD_AUS_EM_Exists},
    {"AUS_EM_V", _CheckDB_EndsD_AUS_EM_V_Exists},
    {"ESt1A", _CheckDB_EndsD_ESt1A_Exists},
    {"ESt1A_U", _CheckDB_EndsD_ESt1A_U_Exists},
    {"EUER", _CheckDB_EndsD_EUER_Exists},
    {"Forstwirt", _CheckDB_EndsD_Forstwirt_Exists},
    {"FW", _CheckDB_EndsD_FW_Exists},
    {"GewSt1D_B", _CheckDB_EndsD_GewSt1D_B_Exists},
    {"GewSt1D_G", _CheckDB_EndsD_GewSt1D_G_Exists},
    {"GSE", _CheckDB_EndsD_GSE_Exists},
    {"KAP", _CheckDB_EndsD_KAP_Exists},
    {"Kinder", _CheckDB_EndsD_Kinder_Exists},
    {"KSO_S1", _CheckDB_EndsD_KSO_S1_Exists},
    {"KSO_S2", _CheckDB_EndsD_KSO_S2_Exists},
    {"L", _CheckDB_EndsD_L_Exists},
    {"SO", _CheckDB_EndsD_SO_Exists},
    {"V", _CheckDB_EndsD_V_Exists},
    {"V_Z", _CheckDB_EndsD_V_Z_Exists},
    {"VA", _CheckDB_EndsD_VA_Exists},
    {"WB", _CheckDB_EndsD_WB_Exists},
};

const std::map<std::string, std::pair<Check, Check>> kPersonChecks{
    {"AV", {_CheckDB_EndsD_AV_Mann_Exists, _CheckDB_EndsD_AV_Frau_Exists}},
    {"GSE", {_CheckDB_EndsD_GSE_Mann_Exists, _CheckDB_EndsD_GSE_Frau_Exists}},
    {"N", {_CheckDB_EndsD_N_Mann_Exists, _CheckDB_EndsD_N_Frau_Exists}},
    {"R", {_CheckDB_EndsD_R_Mann_Exists, _CheckDB_EndsD_R_Frau_Exists}},
};

const std::map<std::string, Count> kCounts{
    {"ESt1A_U", _CheckDB_EndsD_ESt1A_U_Count},
    {"FW", _CheckDB_EndsD_FW_Count},
    {"GewSt1D_B", _CheckDB_EndsD_GewSt1D_B_Count},
    {"Kinder", _CheckDB_EndsD_Kinder_Count},
    {"L", _CheckDB_EndsD_L_Count},
    {"V", _CheckDB_EndsD_V_Count},
};

class Presence : public NativeFixture {
 protected:
  /// The latest year in which the list has fields.
  static std::string yearOf(const std::string& list) {
    int year = 2008;
    while (year > 1998 && fieldsOf(list, std::to_string(year)).empty()) --year;
    return std::to_string(year);
  }

  /// Stores one field in some form copies, and expects an answer from just the exports whose list
  /// holds it.
  void probe(const std::string& year, const std::string& field) {
    SCOPED_TRACE(year + " " + field);
    const char* jahr = year.c_str();
    const auto isIn = [&](const std::string& list) {
      return std::ranges::count(fieldsOf(list, year), field) > 0;
    };

    store({.jahr = year, .parts = {{field}, {field, "1", "02"}, {field, "1", "01", "00003"}}});
    for (const auto& [list, check] : kFormChecks) EXPECT_EQ(check(&key, jahr), isIn(list)) << list;
    for (const auto& [list, count] : kCounts) {
      EXPECT_EQ(count(&key, jahr), isIn(list) ? 2 : 0) << list;
    }

    for (const std::string copy : {"00001", "00002", "1"}) {
      store({.jahr = year, .parts = {{field, "1", "01", copy}}});
      for (const auto& [list, checks] : kPersonChecks) {
        EXPECT_EQ(checks.first(&key, jahr), isIn(list) && copy == "00001") << list << " " << copy;
        EXPECT_EQ(checks.second(&key, jahr), isIn(list) && copy == "00002") << list << " " << copy;
      }
    }
  }

  template <class Exports>
  void probeListsOf(const Exports& exports) {
    for (const auto& entry : exports) {
      const std::string year = yearOf(entry.first);
      const std::vector<std::string> fields = fieldsOf(entry.first, year);
      ASSERT_FALSE(fields.empty()) << entry.first;
      probe(year, fields.front());
      probe(year, fields.back());
    }
  }
};

TEST_F(Presence, EachExportAsksForItsOwnForm) {
  probeListsOf(kFormChecks);
  probeListsOf(kPersonChecks);
  probeListsOf(kCounts);
}

TEST_F(Presence, CountsAtMostOneRFormOfForeignIncome) {
  const std::string year = yearOf("AUS_EF_V");
  const struct {
    std::map<std::string, int> copies;
    int ef, em, both;
  } cases[] = {
      {{}, 0, 0, 0},
      {{{"AUS_EF_V", 2}, {"AUS_EF_R", 3}}, 3, 0, 1},
      {{{"AUS_EM_V", 3}, {"AUS_EM_R", 2}}, 0, 4, 1},
      {{{"AUS_EF_R", 2}, {"AUS_EM_V", 2}}, 1, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.copies));
    TaxReturn tax{.jahr = year};
    for (const auto& [list, copies] : c.copies) {
      for (int copy = 1; copy <= copies; ++copy) {
        tax.parts.push_back({fieldsOf(list, year).at(0), "1", "01", std::to_string(copy)});
      }
    }
    store(tax);
    EXPECT_EQ(_CheckDB_EndsD_AUS_EF_Count(&key, year.c_str()), c.ef);
    EXPECT_EQ(_CheckDB_EndsD_AUS_EM_Count(&key, year.c_str()), c.em);
    EXPECT_EQ(_CheckDB_EndsD_AUS_Count(&key, year.c_str()), c.both);
  }
}

TEST_F(Presence, CountsTheVlLinesOfEachPersonEvenInAnUnknownYear) {
  store({.jahr = "2009",
         .parts = {{"0202305"},
                   {"0202306"},
                   {"0202313", "1", "02"},
                   {"0202314", "1", "03"},
                   {"0202305", "1", "01", "00002"}}});
  EXPECT_EQ(_CheckDB_EndsD_VL_Mann_Count(&key, "2009"), 2);
  EXPECT_EQ(_CheckDB_EndsD_VL_Frau_Count(&key, "2009"), 1);
  EXPECT_EQ(_CheckDB_EndsD_N_Mann_Exists(&key, "2009"), 0);
}

TEST_F(Presence, LogsTheExportAroundItsQuestion) {
  const LogCapture log;
  _CheckDB_EndsD_KAP_Exists(&key, "2008");
  EXPECT_THAT(log.lines("TamoDataDll"),
              testing::ElementsAre(
                  "beginMethod: _CheckDB_EndsD_KAP_Exists", "beginMethod: checkVordruckExists",
                  "endMethod: checkVordruckExists", "endMethod: _CheckDB_EndsD_KAP_Exists"));
}

}  // namespace
