#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "tamo/Export.h"
#include "tamo/error/data/ErrorCode.h"
#include "tamo/est/data/EstNdsKeys.h"
#include "tamo/frame/ArrivalMap.h"
#include "tamo/frame/DataTabelle.h"

/// By field, line and form copy as numbers. An empty text counts as 0; so does one that is not a
/// number, and with it those after it.
struct TAMODATA_API orderByFeldZeileVordruck {
  bool operator()(ErrorCode a, ErrorCode b);
};

/// The error codes, by return and data part. In every result the codes of one data part stay
/// together and in the order in which they were stored.
class TAMODATA_API ErrorCodeTabelle : public DataTabelle {
 public:
  ErrorCodeTabelle();
  ~ErrorCodeTabelle() override;

  /// Keeps a repeated code as often as it comes.
  void store(const ErrorCode& code);

  std::vector<ErrorCode> findByDatenteilKey(const EstNdsDatenteilKey& key);
  /// Null if the data part has no code.
  ErrorCode findFirstByDatenteilKey(const EstNdsDatenteilKey& key);
  /// Whether `findByDatenteilKey` would give that error number.
  bool contains(const EstNdsDatenteilKey& key, std::int32_t code) const;

  /// Sorted by `orderByFeldZeileVordruck`; data parts that tie, in the order of their first codes.
  std::vector<ErrorCode> findByVorsatzKey(const EstNdsVorsatzKey& key);
  /// Returns, and the data parts of each, in the order of their first codes.
  std::vector<ErrorCode> findAll();

  void removeByVorsatzKey(const EstNdsVorsatzKey& key);
  void removeAll();

 private:
  struct PartErrors {
    std::vector<ErrorCode> codes;
    std::set<std::int32_t> numbers;  ///< Of `codes`.
  };
  using ReturnErrors = tamo::ArrivalMap<EstNdsDatenteilSubKey, PartErrors>;

  /// A null pointer if the data part has no code.
  const PartErrors* findPart(const EstNdsDatenteilKey& key) const;

  tamo::ArrivalMap<EstNdsVorsatzKey, ReturnErrors> returns_;
};
