/*
 * Builds the table that leads from a symbol type to its data record, and writes weight entries as
 * text.
 */
#include "maths/KoSymbolData.h"

#include <charconv>

#include "platform/base/Log.h"

namespace reelhall {

std::string KoSymbolPercent::ToString() const {
  // Shortest text that reads back as the same float: 12.5 stays "12.5", 2 stays "2".
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, percent).ptr;
  return std::string(text, end) + ", " + reelhall::ToString(type);
}

const std::vector<KoSymbolData>& KoSymbolDictionary::data() const {
  static const std::vector<KoSymbolData> none;
  return _data ? *_data : none;
}

std::optional<KoSymbolDictionary> CreateDictionaryData(std::shared_ptr<const std::vector<KoSymbolData>> data) {
  KoSymbolDictionary dictionary;
  // No list at all gives an empty dictionary, not a failure.
  if (!data) return dictionary;
  for (const KoSymbolData& record : *data) {
    // As an unsigned number a negative type becomes huge, so one comparison catches both ends.
    const auto index = static_cast<unsigned>(record.type);
    if (index >= dictionary._byType.size()) {
      platform::Log::Error("Symbol data names the unknown symbol type " + std::to_string(static_cast<int>(record.type)));
      return std::nullopt;
    }
    if (dictionary._byType[index]) {
      platform::Log::Error("Symbol data names " + ToString(record.type) + " twice");
      return std::nullopt;
    }
    // The table points into the shared list, so the records must stay where they are while the
    // dictionary lives.
    dictionary._byType[index] = &record;
  }
  dictionary._data = std::move(data);
  return dictionary;
}

}  // namespace reelhall
