/*
 * Declares the builder that fills a given root object with the special offer popup.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildSpecialOfferPopup(engine::GameObject& root);

}  // namespace game
