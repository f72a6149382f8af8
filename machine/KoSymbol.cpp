/*
 * Keeps a symbol's type, its data entry and its picture in step. Awake builds the lookup that
 * SetType and AssignType search, so it has to succeed before a type is set. Without a picture the
 * same calls change only the data.
 */
#include "machine/KoSymbol.h"

#include "platform/base/Log.h"

namespace reelhall {

KoSymbol::KoSymbol(Data data, KoSymbolPicture* picture) : _data(std::move(data)), _picture(picture) {}

bool KoSymbol::Awake() {
  auto dictionary = CreateDictionaryData(_data);
  if (!dictionary) return false;
  _dictionaryData = std::move(*dictionary);
  return true;
}

std::optional<KoSymbolDictionary> KoSymbol::CreateDictionaryData(Data data) {
  return reelhall::CreateDictionaryData(std::move(data));
}

void KoSymbol::StartWith(KoSymbolType t, KoCell cell, platform::Vec2 position, platform::Vec2 maxTileSize) {
  _cell = cell;
  if (_picture) _picture->SetLocalPosition(position);
  _maxTileSize = maxTileSize;
  // Comes last because SetType reads the tile size for forced heights and names the cell in its
  // error.
  SetType(t, false);
}

void KoSymbol::SetType(KoSymbolType t, bool hidden) {
  if (t == KoSymbolType::SymbolNone) {
    if (_picture) {
      _picture->SetSprite("");
      _picture->SetSize({0, 0});
    }
    // _type, _curr and _replacement keep their values here, so evaluation still sees the previous
    // type.
    return;
  }
  if (_picture) _picture->SetPivot({0.5f, 0.5f});
  _replacement = nullptr;
  _curr = _dictionaryData.Find(t);
  if (!_curr) {
    platform::Log::Error("Symbol type " + ToString(t) + " is missing from the symbol data; cell " + _cell.ToString() +
                         " stays empty");
    _type = KoSymbolType::SymbolNone;
    if (_picture && !hidden) {
      _picture->SetSprite("");
      _picture->SetSize({0, 0});
    }
    return;
  }
  _type = t;
  if (hidden || !_picture) return;
  _picture->SetSprite(_curr->sprite);
  if (!_curr->forcedTileHeight) {
    _picture->SetPreserveAspect(true);
    _picture->SetNativeSize();
  } else {
    _picture->SetPreserveAspect(false);
    _picture->SetSize(_maxTileSize);
  }
}

void KoSymbol::AssignType(KoSymbolType t) {
  // A type without data leaves both fields as they were.
  if (const KoSymbolData* data = _dictionaryData.Find(t)) {
    _curr = data;
    _type = t;
  }
}

void KoSymbol::SetSymbolColor(platform::Color color) {
  if (_picture) _picture->SetColor(color);
}

}  // namespace reelhall
