#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"
#include "office/offers/offer_record.h"

/// The two articles that an offer gets.
enum class OfferStage { Sent, Result };

namespace FreshLobbyRuntime {

/// Archives a plain bulletin of the front office, unless one with that id is there.
void PublishFrontOfficeNews(std::string id, std::string title, std::string body, int playerId,
                            DateTime sentAt);

/// The news kind that gives the offer's result its response buttons; empty when it needs none.
std::string_view ResponseNewsKind(const PendingOfferData& offer);

std::string OfferNewsTitle(const PendingOfferData& offer, OfferStage stage);
std::string OfferNewsBody(const PendingOfferData& offer, OfferStage stage);

/// Writes that article of the offer, once.
void AddOfferNews(const PendingOfferData& offer, OfferStage stage);

/// Writes the result article anew, so that it shows the offer as it stands.
void RefreshOfferResultNews(const PendingOfferData& offer);

/// Gives the offer its new status, in the log and in its result article.
void SettleOffer(PendingOfferData& offer, std::string_view status);

/// Makes every result article offer exactly the buttons that its offer still needs.
void RepairResponseNewsArticles();

}  // namespace FreshLobbyRuntime
