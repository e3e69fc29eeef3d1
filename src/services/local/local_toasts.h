/*
 * Queues messages and draws the front one in a bubble on the host's toast layer.
 */
#pragma once

#include <deque>
#include <string>

#include "services/local/host.h"
#include "services/toasts.h"

namespace services {

class LocalToasts final : public Toasts, public engine::Entity {
 public:
  explicit LocalToasts(Host& host) : host(host) {}

  void Show(std::string_view text, ToastLength length) override;

 private:
  struct Message {
    std::string text;
    ToastLength length;
  };

  void ShowFirst();
  void HideFirst();

  Host& host;
  /// The first is on the screen.
  std::deque<Message> queue;
  // Made by ShowFirst and destroyed by HideFirst, so the two must take turns.
  engine::Ref<engine::Object> bubble;
};

}  // namespace services
