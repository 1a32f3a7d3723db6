// A save is its signature, the format's version, the values and a checksum of all that. Every number is a word of
// eight bytes, the lowest first; a string or a list follows its length.

#include "host/saved_game.h"

#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <utility>

#include "host/error.h"

namespace qv::host {
namespace {

constexpr std::string_view kSignature = "qv-save\n";
// The values carry no names or tags in the save, so any change to their order or types changes the
// format.
constexpr std::int64_t kVersion = 1;
constexpr std::size_t kWordSize = 8;

// The 64-bit FNV-1a hash. The sum is unsigned so that the product may wrap, and each byte is made
// unsigned so that the result does not depend on the sign of char.
std::int64_t Checksum(std::string_view pBytes) {
  std::uint64_t sum = 0xCBF29CE484222325;
  for (const char byte : pBytes) sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
  return static_cast<std::int64_t>(sum);
}

void Check(bool pHolds) {
  if (!pHolds) Fail("the save is damaged");
}

// The two archives have one shape, so that each Transfer below serves both ways and checks both.
struct Writer {
  std::string bytes;

  // It takes a reference only to match Reader. 258 becomes the bytes 2 and 1 and then six zeros;
  // -1 becomes eight bytes of 0xFF.
  void Word(std::int64_t& pWord) {
    for (std::size_t byte = 0; byte < kWordSize; ++byte) bytes.push_back(static_cast<char>(pWord >> (8 * byte)));
  }
  // The size is ignored here, since Size() has already written it as a word.
  void Text(std::string& pText, std::size_t) { bytes += pText; }
};

struct Reader {
  std::string_view bytes;

  void Word(std::int64_t& pWord) {
    Expect(kWordSize);
    std::uint64_t word = 0;
    // It runs from the last byte to the first, so that the first ends up lowest. Without the cast,
    // a byte above 127 could extend its sign over the whole word.
    for (std::size_t byte = kWordSize; byte-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[byte]);
    bytes.remove_prefix(kWordSize);
    pWord = static_cast<std::int64_t>(word);
  }
  void Text(std::string& pText, std::size_t pSize) {
    Expect(pSize);
    pText = bytes.substr(0, pSize);
    bytes.remove_prefix(pSize);
  }
  void Expect(std::size_t pSize) const { Check(pSize <= bytes.size()); }
};

template <class Archive>
class Transfer {
 public:
  explicit Transfer(Archive& pArchive) : archive_(pArchive) {}

  // The comma fold goes from left to right, so the order of the arguments is the order of the
  // values in the save, both ways.
  template <class... Values>
  void operator()(Values&... pValues) {
    (One(pValues), ...);
  }

 private:
  static constexpr bool kReading = std::same_as<Archive, Reader>;

  // A Writer leaves the word as it is and a Reader replaces it, so the check after it guards both
  // ways: a value out of bounds cannot be saved either. It comes before the cast, which could
  // otherwise narrow a bad word into a good one.
  template <class Number>
  void Within(Number& pNumber, std::int64_t pLeast, std::int64_t pMost) {
    auto word = static_cast<std::int64_t>(pNumber);
    archive_.Word(word);
    if (word < pLeast || word > pMost) Fail("a number of the save is out of bounds");
    pNumber = static_cast<Number>(word);
  }

  // Returns the size given when writing and the size found in the save when reading.
  std::size_t Size(std::size_t pSize) {
    Within(pSize, 0, kLargestNumber);
    return pSize;
  }

  void One(bool& pValue) { Within(pValue, 0, 1); }
  void One(int& pValue) { Within(pValue, -kLargestNumber, kLargestNumber); }
  void One(std::int64_t& pValue) { archive_.Word(pValue); }
  // The bound is the number of names, so the modes must count up from 0 in step with
  // kDrawModeNames.
  void One(DrawMode& pMode) { Within(pMode, 0, std::ssize(kDrawModeNames) - 1); }
  void One(std::string& pText) { archive_.Text(pText, Size(pText.size())); }
  void One(ImageName& pName) {
    std::string text = pName.Text();
    One(text);
    pName = text;
  }

  // The bits are copied, so a number comes back exactly as it was. Infinity fails the check on
  // size, but NaN compares false with everything and needs its own.
  void One(double& pValue) {
    auto word = std::bit_cast<std::int64_t>(pValue);
    archive_.Word(word);
    pValue = std::bit_cast<double>(word);
    if (std::isnan(pValue) || std::abs(pValue) > kLargestNumber) Fail("a number of the save is out of bounds");
  }

  template <class Value>
  void One(std::optional<Value>& pValue) {
    bool present = pValue.has_value();
    One(present);
    // Without a value in the save, pValue stays untouched, so a reader must start from an empty
    // one.
    if (present) One(pValue ? *pValue : pValue.emplace());
  }

  // It grows as it is read, so a false length runs out of bytes before it runs out of memory.
  template <class Element>
  void One(std::vector<Element>& pList) {
    const std::size_t size = Size(pList.size());
    // A reader appends, so its list must start empty. Each element is filled in place before the
    // next can move the list.
    for (std::size_t index = 0; index < size; ++index) One(kReading ? pList.emplace_back() : pList[index]);
  }

  void One(Polygons& pPolygons) {
    int count = pPolygons.Count();
    Within(count, 0, kMostPolygons);
    if (kReading) pPolygons = Polygons(count);
    for (int polygon = 0; polygon < count; ++polygon) {
      bool active = pPolygons.IsActive(polygon);
      One(active);
      pPolygons.Set(polygon, active);
    }
  }

  struct Item {
    std::string key;
    CustomData::Values values;
  };

  void One(Item& pItem) {
    // This unpacking relies on Values having just these four members in this order.
    auto& [boolean, integer, real, string] = pItem.values;
    (*this)(pItem.key, boolean, integer, real, string);
  }

  // The entries pass through a list, which brings the checks on size and bounds with it. An entry
  // with none of the four values is written, but sets nothing when it is read.
  void One(CustomData& pData) {
    std::vector<Item> items;
    for (const auto& [key, values] : pData.Items()) items.push_back({std::string(key), values});
    One(items);
    if (!kReading) return;
    for (const auto& [key, values] : items) {
      if (values.boolean) pData.Set(key, *values.boolean);
      if (values.integer) pData.Set(key, *values.integer);
      if (values.real) pData.Set(key, *values.real);
      if (values.string) pData.Set(key, *values.string);
    }
  }

  void One(Vec2& pVec) { (*this)(pVec.x, pVec.y); }
  void One(Spot& pSpot) { (*this)(pSpot.objectId, pSpot.polygon); }
  void One(ValueRamp& pRamp) { (*this)(pRamp.from, pRamp.to, pRamp.duration, pRamp.elapsed); }
  void One(SavedSlot& pSlot) { (*this)(pSlot.id, pSlot.occupied, pSlot.ownerId); }
  void One(SavedObject& pObject) { (*this)(pObject.source, pObject.level, pObject.cycleCount, pObject.fields); }
  void One(StoredHint::Target& pTarget) { (*this)(pTarget.object, pTarget.polygon); }
  void One(StoredHint& pHint) { (*this)(pHint.id, pHint.level, pHint.first, pHint.second); }

  void One(PositionRamp& pRamp) {
    (*this)(pRamp.from, pRamp.target, pRamp.velocity, pRamp.acceleration, pRamp.duration, pRamp.elapsed);
  }

  void One(ZoomCloseButton& pButton) {
    (*this)(pButton.image, pButton.position, pButton.shown, pButton.delay, pButton.fadeTime);
  }

  void One(StoredMarker& pMarker) {
    (*this)(pMarker.id, pMarker.destination, pMarker.direction, pMarker.object, pMarker.polygon, pMarker.level,
            pMarker.highlighted, pMarker.visible);
  }

  void One(LevelObjectFields& pObj) {
    (*this)(pObj.id, pObj.name, pObj.type, pObj.behaviourId, pObj.state, pObj.cell, pObj.image, pObj.depth,
            pObj.tickCounter, pObj.discovered, pObj.effectFollows, pObj.drawMode, pObj.smallImage, pObj.bigImage,
            pObj.smallPosition, pObj.bigPosition, pObj.framePosition, pObj.opacity, pObj.position, pObj.polygons,
            pObj.closeButton, pObj.data);
  }

  // A member that is left out here is not saved, and has its default after Decode(). The same goes
  // for the lists of the types above.
  void One(SavedGame& pGame) {
    (*this)(pGame.stage, pGame.lastObjectId, pGame.lastLoopHandle, pGame.level, pGame.nextLevel, pGame.visitedLevels,
            pGame.ticks, pGame.flags, pGame.objects, pGame.slots, pGame.barOpenedByPlayer, pGame.barTicksShown,
            pGame.heldId, pGame.pointer, pGame.hints, pGame.markers, pGame.zoomEnabled);
  }

  Archive& archive_;
};

}  // namespace

// The game is taken by value because Transfer needs references that it can write to, even when it
// only writes the save.
std::string Encode(SavedGame pGame) {
  Writer writer{std::string(kSignature)};
  std::int64_t version = kVersion;
  Transfer{writer}(version, pGame);
  // Taken before its own word is appended, so it covers the signature, the version and the values.
  std::int64_t checksum = Checksum(writer.bytes);
  writer.Word(checksum);
  return std::move(writer.bytes);
}

SavedGame Decode(std::string_view pBytes) {
  if (!pBytes.starts_with(kSignature)) Fail("this is no saved game");
  Reader reader{pBytes.substr(kSignature.size())};
  std::int64_t version = 0;
  reader.Word(version);
  // Compared before the checksum, so that a save of another version is reported as such and not as
  // damaged.
  if (version != kVersion) Fail("the save has format version {}, not {}", version, kVersion);

  // This cannot wrap below zero, since reading the version has proved that a whole word follows
  // the signature.
  const std::size_t end = pBytes.size() - kWordSize;
  std::int64_t checksum = 0;
  Reader{pBytes.substr(end)}.Word(checksum);
  Check(checksum == Checksum(pBytes.substr(0, end)));

  SavedGame game;
  Transfer{reader}(game);
  // The reader still had the checksum at its end. Just that word must be left: more means bytes
  // that no value claimed, less means that the values ran into it.
  Check(reader.bytes.size() == kWordSize);
  return game;
}

}  // namespace qv::host
