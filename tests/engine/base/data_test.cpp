/*
 * Reads small JSON texts through Data and checks both the values and the wording of the errors,
 * which must lead an author to the file and the field at fault.
 */
#include "engine/base/data.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

int ReadFloors(std::string_view text) {
  return Data::ReadText(text, "street.json", [](const Data& data) {
    int floors = 0;
    for (const Data& shop : data["shops"].Items()) {
      floors += shop["floors"].InRange(1, 9);
      // The results are dropped on purpose. Reading a field is what makes it known, so without
      // these two calls a valid "color" or "at" would be refused like "colour" below.
      shop.Get("color", kWhite);
      shop.Get("at", kZero);
    }
    return floors;
  });
}

TEST(Data, ReadsAWellFormedFile) {
  EXPECT_EQ(ReadFloors(R"({"shops": [{"floors": 2, "color": "#35C46A"}, {"floors": 3, "at": [1, 2, 3]}]})"),
            5);
}

TEST(Data, ErrorsNameTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shops": [{}]})", R"(street.json: shops[0] lacks the field "floors")"},
      {R"({"shops": [{"floors": "two"}]})", "street.json: shops[0].floors must be a number"},
      {R"({"shops": [{"floors": 1.5}]})", "shops[0].floors must be a whole number"},
      {R"({"shops": [{"floors": 10}]})", "shops[0].floors must be from 1 to 9"},
      {R"({"shops": [{"floors": 1, "colour": "#000000"}]})", "shops[0].colour is not a known field"},
      {R"({"shops": [{"floors": 1, "color": "#00GG00"}]})", "shops[0].color must be a colour"},
      {R"({"shops": [{"floors": 1, "at": [1, 2]}]})", "shops[0].at must be a list of three"},
      {R"({"shops": [)", "street.json: parse error at line 1"},
  };
  for (const auto& [text, message] : cases) {
    // Only a part of the message is compared, so most cases can leave out the file name that the
    // first two pin down.
    EXPECT_THAT([&] { ReadFloors(text); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
