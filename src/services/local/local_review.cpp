/*
 * Acts out a store review in two steps, request and launch, each returning an operation that is
 * filled in later. The pending callbacks share ownership of the operation, so it survives until
 * they have run. The settings can make either step fail; otherwise the launch opens a dialog.
 */
#include "services/local/local_review.h"

#include "services/local/dialogs.h"

namespace services {
namespace {

using Road = LocalSettings::Review;

class Client final : public ReviewClient {
 public:
  explicit Client(Host& host) : host(host) {}

  std::shared_ptr<const ReviewOperation> RequestFlow() override {
    if (host.settings.review == Road::RequestFails)
      return Fail({"RequestFailed", "The store did not answer."});
    const auto operation = std::make_shared<ReviewOperation>();
    host.Soon([operation] { *operation = {.isDone = true, .error = {}, .info = ReviewInfo{"local"}}; });
    return operation;
  }

  std::shared_ptr<const ReviewOperation> LaunchFlow(const std::optional<ReviewInfo>& info) override {
    // Missing info fails just like the setting, so a launch needs the info from a finished
    // request.
    if (!info || host.settings.review == Road::LaunchFails)
      return Fail({"LaunchFailed", "The review did not open."});
    const auto operation = std::make_shared<ReviewOperation>();
    // Shared by both buttons: "Not now" also ends the operation without an error, and the caller
    // cannot tell them apart.
    const auto finish = [operation] { operation->isDone = true; };
    ShowDialog(
        host,
        {.name = "ReviewDialog",
         .sprite = "logo_mark",
         .title = "Thank you for the stars!",
         .text = "On a phone, the app store would ask for your review here.\n\nThis is a test dialog: "
                 "nothing is sent anywhere.",
         .choices = {{"ReviewDismissButton", "Not now", finish}, {"ReviewSubmitButton", "Submit", finish}}});
    return operation;
  }

 private:
  // The failure arrives later too, so callers see an unfinished operation first, as on success.
  std::shared_ptr<const ReviewOperation> Fail(const Error& error) {
    const auto operation = std::make_shared<ReviewOperation>();
    host.Soon([=] { *operation = {.isDone = true, .error = error, .info = {}}; });
    return operation;
  }

  Host& host;
};

}  // namespace

std::shared_ptr<ReviewClient> LocalReview::CreateClient() { return std::make_shared<Client>(host); }

}  // namespace services
