/*
 * Checks a store of values by key in which a bool, an int, a float and a string under the same key
 * live side by side.
 */
#include "platform/custom_data.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CustomData, KeepsTheTypesOfOneKeyApart) {
  CustomData data;
  data.Set("Key", "text");
  // A read under a type that was not written gives no conversion: the int of "text" is 0.
  EXPECT_FALSE(data.HasBool("Key"));
  EXPECT_EQ(data.Int("Key"), 0);

  data.Set("Key", false);
  data.Set("Key", 7);
  data.Set("Key", 0.5);
  // HasBool tells that a bool is present, not that it is true.
  EXPECT_TRUE(data.HasBool("Key"));
  EXPECT_EQ(data.Int("Key"), 7);
  EXPECT_EQ(data.Float("Key"), 0.5);
  EXPECT_EQ(data.String("Key"), "text");
}

TEST(CustomData, TellsKeysApartThatDifferInOneCharacterAnywhere) {
  CustomData data;
  const auto forEachKey = [](auto pVisit) {
    int number = 0;
    // Makes 325 different keys, of length 0 to 24, with one capital at each place; where place
    // equals size there is none.
    for (std::size_t size = 0; size <= 24; ++size) {
      for (std::size_t place = 0; place <= size; ++place) {
        std::string key(size, 'a');
        if (place < size) key[place] = 'A';
        pVisit(key, ++number);
      }
    }
  };
  forEachKey([&](const std::string& pKey, int pNumber) { data.Set(pKey, pNumber); });
  const CustomData copy = data;
  forEachKey([&](const std::string& pKey, int pNumber) { EXPECT_EQ(copy.Int(pKey), pNumber) << pKey; });
}

TEST(CustomData, AStringStaysValidWhileOtherKeysAreWritten) {
  CustomData data;
  data.Set("Alias", "Flag");
  const std::string& name = data.String("Alias");
  // The name is a reference into the store, and must survive a hundred insertions and then being
  // assigned to its own key.
  for (int number = 0; number < 100; ++number) data.Set(Numbered(name, number), name);
  data.Set("Alias", name);
  EXPECT_EQ(data.String("Flag99"), "Flag");
  EXPECT_EQ(data.String("Alias"), "Flag");
}

TEST(CustomData, ASumStopsAtTheLimits) {
  CustomData data;
  data.Set("Count", std::numeric_limits<int>::max() - 1);
  // The plain sum would overflow an int, so it is held at the maximum.
  EXPECT_EQ(data.Add("Count", 5), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace qv
