#pragma once

// All that a screen or dialog reaches through `GameController::current()` and `SystemController::current()`.

#include "gamePlatform/controllers/BuyController.h"
#include "gamePlatform/controllers/CrossPromoController.h"
#include "gamePlatform/controllers/FriendsController.h"
#include "gamePlatform/controllers/GameController.h"
#include "gamePlatform/controllers/LevelGatesController.h"
#include "gamePlatform/controllers/MailController.h"
#include "gamePlatform/controllers/QuestController.h"
#include "gamePlatform/controllers/SystemController.h"
#include "gamePlatform/controllers/UserController.h"
