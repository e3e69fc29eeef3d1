#pragma once

#include <string_view>

#include "engine/ui/builder.h"

namespace services {

/// A made-up product for the test ads to praise.
struct Advert {
  const char* name;
  const char* slogan;
  const char* sprite;
  engine::Color color;
};

/// Goes round and round as `turn` grows.
const Advert& AdvertOfTurn(int turn);

/// These fill `frame`, and mark it as a test ad of `network`.
void PaintPoster(engine::Object& frame, const Advert& advert, std::string_view network);
void PaintBanner(engine::Object& frame, const Advert& advert, std::string_view network);

}  // namespace services
