// Every screen name the code switches to or compares against, so that a typo
// fails to compile. Stems name registered screens ("scene_home"); labels are the
// names screens leave in global.Screen for the next one to read ("play_battle").
// Add a subsystem's names in a block under its own comment.
#pragma once

#include <string_view>

namespace nubra {

namespace stem {

// battle: the quick battle, the battle menu, tourneys and the melee
inline constexpr std::string_view kBattleMelee = "scene_battle_melee";
// No label is this stem without its prefix. The first block of namespace label holds what the
// quick battle leaves instead, such as "melee_winner" or "boss_loser", so don't look for
// "battle_quick" when following control out of that screen.
inline constexpr std::string_view kBattleQuick = "scene_battle_quick";
// Where a stem and a label go together, the label is often the text after "scene_": this one gives
// "battle_tourney", which is label::kBattleTourney. The compiler doesn't check that habit, so look
// the label up before relying on it.
inline constexpr std::string_view kBattleTourney = "scene_battle_tourney";
inline constexpr std::string_view kCompWinner = "scene_comp_winner";
inline constexpr std::string_view kMeleeEncounter = "scene_melee_encounter";
// The same identifier stands in namespace label with another value, "melee_menu". Write stem:: or
// label:: in front, since using-directives for both namespaces make the bare name ambiguous. Both
// are plain string views, so the compiler accepts the wrong one and the comparison is merely
// false.
inline constexpr std::string_view kMeleeMenu = "scene_melee_menu";
inline constexpr std::string_view kPlayBattle = "scene_play_battle";

// boot
inline constexpr std::string_view kCamera = "scene_camera";
inline constexpr std::string_view kIntro = "scene_intro";

// care
inline constexpr std::string_view kActiveDeath = "scene_active_death";
inline constexpr std::string_view kActiveDuty = "scene_active_duty";
inline constexpr std::string_view kActiveRefuse = "scene_active_refuse";
inline constexpr std::string_view kCareCure = "scene_care_cure";
inline constexpr std::string_view kFeed = "scene_feed";
inline constexpr std::string_view kGearCare = "scene_gear_care";
inline constexpr std::string_view kHomemenuDuty = "scene_homemenu_duty";
// A different screen from kNickname, whose text is the beginning of this one. Compare stems whole
// with ==, which takes the length into account; a test of the first characters alone would take
// one for the other.
inline constexpr std::string_view kNicknameGame = "scene_nickname_game";

// extras
inline constexpr std::string_view kDexProfile = "scene_dex_profile";
inline constexpr std::string_view kOmake = "scene_omake";
inline constexpr std::string_view kOmakeDex = "scene_omake_dex";
inline constexpr std::string_view kOmakePlay = "scene_omake_play";

// front
inline constexpr std::string_view kBday = "scene_bday";
inline constexpr std::string_view kBgm = "scene_bgm";
inline constexpr std::string_view kCheck = "scene_check";
inline constexpr std::string_view kExit = "scene_exit";
inline constexpr std::string_view kLoad = "scene_load";
inline constexpr std::string_view kMenu = "scene_menu";
inline constexpr std::string_view kSetup = "scene_setup";
inline constexpr std::string_view kSfx = "scene_sfx";
inline constexpr std::string_view kSize = "scene_size";
inline constexpr std::string_view kSound = "scene_sound";
inline constexpr std::string_view kUser = "scene_user";
inline constexpr std::string_view kUsername = "scene_username";

// home
inline constexpr std::string_view kGamemenu = "scene_gamemenu";
inline constexpr std::string_view kGear = "scene_gear";
// Four other stems begin with this text: kHomemenuDuty, kHomePlayer, kHomeShop and kHomeEatery.
// They are spread over several blocks, so "scene_home" used as a prefix doesn't pick out the
// screens of this block.
inline constexpr std::string_view kHome = "scene_home";
inline constexpr std::string_view kHomePlayer = "scene_home_player";
inline constexpr std::string_view kInfo = "scene_info";
inline constexpr std::string_view kPlay = "scene_play";
inline constexpr std::string_view kReplaceStarter = "scene_replace_starter";

// information
inline constexpr std::string_view kActiveItem = "scene_active_item";
inline constexpr std::string_view kActiveMenu = "scene_active_menu";
inline constexpr std::string_view kInfoDismiss = "scene_info_dismiss";
inline constexpr std::string_view kInfoParty = "scene_info_party";
inline constexpr std::string_view kInfoPlayer = "scene_info_player";
inline constexpr std::string_view kInfoProfile = "scene_info_profile";
// The word order differs from the label's: the stem ends in "profile_player", while
// label::kInfoPlayerProfile is "info_player_profile". Cutting "scene_" off this stem gives a text
// that no label holds.
inline constexpr std::string_view kInfoProfilePlayer = "scene_info_profile_player";
inline constexpr std::string_view kInfoRecord = "scene_info_record";
inline constexpr std::string_view kRecordProfile = "scene_record_profile";

// menu
inline constexpr std::string_view kDataLoad = "scene_data_load";
inline constexpr std::string_view kDataSave = "scene_data_save";
// Namespace label has no "menu_data"; its menu block holds the shorter "data". Likewise "quit"
// stands there and not "menu_quit", while "menu_setup" does keep both words.
inline constexpr std::string_view kMenuData = "scene_menu_data";
inline constexpr std::string_view kMenuQuit = "scene_menu_quit";
inline constexpr std::string_view kMenuSetup = "scene_menu_setup";
inline constexpr std::string_view kQuitGame = "scene_quit_game";
inline constexpr std::string_view kQuitMenu = "scene_quit_menu";
// The front block has kBgm, "scene_bgm", as a stem of its own. Namespace label has one "bgm" and
// no "setup_bgm", so cutting the prefix off this stem doesn't give its label. The same goes for
// the sfx and sound stems below.
inline constexpr std::string_view kSetupBgm = "scene_setup_bgm";
inline constexpr std::string_view kSetupSfx = "scene_setup_sfx";
inline constexpr std::string_view kSetupShell = "scene_setup_shell";
inline constexpr std::string_view kSetupSound = "scene_setup_sound";

// minigames
inline constexpr std::string_view kBlock = "scene_block";
inline constexpr std::string_view kBrick = "scene_brick";
// None of the four stems in this block has a label of the same text. The labels "play_game" and
// "preview_game" don't name a minigame, so a reader can't learn from them which one was run.
inline constexpr std::string_view kGameTrain = "scene_game_train";
inline constexpr std::string_view kPunch = "scene_punch";

// new
inline constexpr std::string_view kImport = "scene_import";
inline constexpr std::string_view kMode = "scene_mode";
inline constexpr std::string_view kNickname = "scene_nickname";
inline constexpr std::string_view kPlayer = "scene_player";
inline constexpr std::string_view kReady = "scene_ready";
inline constexpr std::string_view kSlot = "scene_slot";
inline constexpr std::string_view kStarter = "scene_starter";
// Lower-case "free" here, but kTravelSpecialFree ends in "Free". Comparison is by exact
// characters, so the same mode text joined to a prefix can't produce both endings; this stem is
// written out in full.
inline constexpr std::string_view kStarterSelectFree = "scene_starter_select_free";
inline constexpr std::string_view kVersion = "scene_version";
inline constexpr std::string_view kVillage = "scene_village";

// outing: the side screens a melee and a venture share
inline constexpr std::string_view kMeleeHeld = "scene_melee_held";
inline constexpr std::string_view kMeleeSelect = "scene_melee_select";
inline constexpr std::string_view kMeleeStatus = "scene_melee_status";
inline constexpr std::string_view kVentureHeld = "scene_venture_held";
inline constexpr std::string_view kVentureSelect = "scene_venture_select";

// reset
inline constexpr std::string_view kReload = "scene_reload";
inline constexpr std::string_view kReset = "scene_reset";
inline constexpr std::string_view kResetSave = "scene_reset_save";
inline constexpr std::string_view kResetUser = "scene_reset_user";

// team selection
inline constexpr std::string_view kMultiSelect = "scene_multi_select";
inline constexpr std::string_view kPartySelect = "scene_party_select";
// One word after the prefix: "playparty", not "play_party". The labels "playparty" and
// "record_playparty" are spelled the same way, and a text typed by hand with the extra underscore
// would match nothing here.
inline constexpr std::string_view kPlayparty = "scene_playparty";
inline constexpr std::string_view kSoloduo = "scene_soloduo";

// town: quests and shops
inline constexpr std::string_view kHomeShop = "scene_home_shop";
inline constexpr std::string_view kHubQuest = "scene_hub_quest";
inline constexpr std::string_view kPlayQuest = "scene_play_quest";
inline constexpr std::string_view kQuestAccept = "scene_quest_accept";
inline constexpr std::string_view kQuestFinish = "scene_quest_finish";
// The labels for this stem and kQuestMenu stand under team selection, not with the other town
// labels. An identifier can be defined only once in a namespace, so search the whole of label
// before adding a name: a second definition in another block doesn't compile.
inline constexpr std::string_view kQuestList = "scene_quest_list";
inline constexpr std::string_view kQuestMenu = "scene_quest_menu";
inline constexpr std::string_view kQuestStatus = "scene_quest_status";
inline constexpr std::string_view kRefillMenu = "scene_refill_menu";
inline constexpr std::string_view kShopBuy = "scene_shop_buy";
inline constexpr std::string_view kShopItem = "scene_shop_item";
inline constexpr std::string_view kShopRefill = "scene_shop_refill";
inline constexpr std::string_view kShopSell = "scene_shop_sell";

// town: eatery, store, transfer and evolution
inline constexpr std::string_view kActiveCall = "scene_active_call";
// Of the stems that begin with "scene_active_", only kActiveItem and kActiveMenu have a label of
// the same text, so there is no "active_evolve" for a later screen to compare against.
inline constexpr std::string_view kActiveEvolve = "scene_active_evolve";
inline constexpr std::string_view kActiveSeal = "scene_active_seal";
inline constexpr std::string_view kAdoptMenu = "scene_adopt_menu";
inline constexpr std::string_view kEateryMenu = "scene_eatery_menu";
inline constexpr std::string_view kEotlYn = "scene_eotl_yn";
inline constexpr std::string_view kHomeEatery = "scene_home_eatery";
inline constexpr std::string_view kSpecialEotl = "scene_special_eotl";
inline constexpr std::string_view kSpecialStore = "scene_special_store";
inline constexpr std::string_view kSpecialTc = "scene_special_tc";
inline constexpr std::string_view kStoreAdopt = "scene_store_adopt";
inline constexpr std::string_view kStoreShop = "scene_store_shop";
inline constexpr std::string_view kTcYn = "scene_tc_yn";
inline constexpr std::string_view kUpgradeEvolve = "scene_upgrade_evolve";
inline constexpr std::string_view kUpgradeYn = "scene_upgrade_yn";

// travel
inline constexpr std::string_view kEventInaction = "scene_event_inaction";
inline constexpr std::string_view kGameReady = "scene_game_ready";
inline constexpr std::string_view kPlayTravel = "scene_play_travel";
inline constexpr std::string_view kTravelHome = "scene_travel_home";
// The capital F is part of the name: it is the mode "Free" as joined to kTravelSpecialPrefix.
// Lower-casing it would still pass the static_assert below, which checks the prefix alone, but the
// joined name would no longer equal this constant.
inline constexpr std::string_view kTravelSpecialFree = "scene_travel_special_Free";
inline constexpr std::string_view kTravelWorld = "scene_travel_world";
inline constexpr std::string_view kWorldInfo = "scene_world_info";
inline constexpr std::string_view kWorldMenu = "scene_world_menu";
// The special place of a play mode: this prefix and the mode ("Free").
inline constexpr std::string_view kTravelSpecialPrefix = "scene_travel_special_";
// The prefix is 21 characters long, so the first 21 of "scene_travel_special_Free" are compared
// and "Free" is left over. If one of the two constants is reworded without the other, the build
// stops here instead of the joined name quietly differing at run time.
static_assert(kTravelSpecialFree.substr(0, kTravelSpecialPrefix.size()) == kTravelSpecialPrefix);

// venture (and the end of an outing)
inline constexpr std::string_view kMeleeFinish = "scene_melee_finish";
inline constexpr std::string_view kVenture = "scene_venture";
inline constexpr std::string_view kVentureBoss = "scene_venture_boss";
inline constexpr std::string_view kVentureEgg = "scene_venture_egg";
inline constexpr std::string_view kVentureEncounter = "scene_venture_encounter";
// Namespace label has "venture_finish" but no "melee_finish", although both screens have a stem in
// this block.
inline constexpr std::string_view kVentureFinish = "scene_venture_finish";
inline constexpr std::string_view kVentureItem = "scene_venture_item";
inline constexpr std::string_view kVentureMenu = "scene_venture_menu";
inline constexpr std::string_view kVentureQuit = "scene_venture_quit";
inline constexpr std::string_view kVentureRecruit = "scene_venture_recruit";
inline constexpr std::string_view kVentureStatus = "scene_venture_status";
inline constexpr std::string_view kVentureSwitch = "scene_venture_switch";

// warning
inline constexpr std::string_view kComingSoon = "scene_coming_soon";
inline constexpr std::string_view kSavePresent = "scene_save_present";

// items at home, and the shop and outing screens the inventory leads to
inline constexpr std::string_view kCartonMenu = "scene_carton_menu";
inline constexpr std::string_view kGearCarton = "scene_gear_carton";
inline constexpr std::string_view kGearItem = "scene_gear_item";
// Three labels go with this one stem: "inventory", "inventory_pouch" and "inventory_stock". The
// stem has no form for pouch or stock, so code that needs the difference has to read the label.
inline constexpr std::string_view kInventory = "scene_inventory";
// "itemmenu" is one word here and in kVentureItemmenu, while kPouchMenu, kStockMenu and
// kCartonMenu put an underscore before "menu". The labels follow the same spelling.
inline constexpr std::string_view kMeleeItemmenu = "scene_melee_itemmenu";
inline constexpr std::string_view kMeleeUseitem = "scene_melee_useitem";
inline constexpr std::string_view kPouchMenu = "scene_pouch_menu";
inline constexpr std::string_view kStockMenu = "scene_stock_menu";
inline constexpr std::string_view kVentureItemmenu = "scene_venture_itemmenu";
inline constexpr std::string_view kVentureUseitem = "scene_venture_useitem";

// Screens already switched to that are still to be built: move a name to its
// subsystem's block when its screen comes.

}  // namespace stem

namespace label {

// battle: what the quick battle leaves for the melee and the venture to go on
// from (its callers' names are those of team selection and the outings)
inline constexpr std::string_view kBossLoser = "boss_loser";
inline constexpr std::string_view kMeleeLoser = "melee_loser";
inline constexpr std::string_view kMeleeWinner = "melee_winner";
inline constexpr std::string_view kVentureBattle = "venture_battle";
inline constexpr std::string_view kVentureBoss = "venture_boss";
// The counterpart "venture_quest_ng" stands in the venture block further down, so a change to this
// pair touches two places. No label is plain "venture_quest", so the "_ok" here has no partner in
// the static_assert that closes this namespace.
inline constexpr std::string_view kVentureQuestOk = "venture_quest_ok";

// battle menu, tourneys and the melee
inline constexpr std::string_view kMeleeMenu = "melee_menu";

// outing: the side screens a melee and a venture share, and the names they find
inline constexpr std::string_view kMeleeStatus = "melee_status";

// boot
inline constexpr std::string_view kIntro = "intro";
// No stem is "scene_launch": this is a starting value to compare against, not a screen that can be
// switched to.
inline constexpr std::string_view kLaunch = "launch";  // before the first screen

// care
inline constexpr std::string_view kActiveMenu = "active_menu";
inline constexpr std::string_view kAdoptMenu = "adopt_menu";
inline constexpr std::string_view kCartonMenu = "carton_menu";
// Three separate labels with a common beginning, and no stem of the same text for any of them. A
// reader that treats them alike must test all three, as there is no plain "duty" label.
inline constexpr std::string_view kDutyPraise = "duty_praise";
inline constexpr std::string_view kDutyReject = "duty_reject";
inline constexpr std::string_view kDutyScold = "duty_scold";
inline constexpr std::string_view kEateryFeed = "eatery_feed";
inline constexpr std::string_view kEateryMenu = "eatery_menu";
inline constexpr std::string_view kGearCare = "gear_care";
inline constexpr std::string_view kHomemenuDuty = "homemenu_duty";
inline constexpr std::string_view kPlayerMenu = "player_menu";
inline constexpr std::string_view kRecruitInvader = "recruit_invader";
inline constexpr std::string_view kSpecialTc = "special_tc";
inline constexpr std::string_view kStockMenu = "stock_menu";
inline constexpr std::string_view kTcNickname = "tc_nickname";
inline constexpr std::string_view kVentureEncounter = "venture_encounter";

// extras
inline constexpr std::string_view kPreviewGame = "preview_game";  // a minigame played as a practice

// front
inline constexpr std::string_view kBgm = "bgm";
// Must stay exactly kBgm with "_ok" added. The static_assert at the end of this namespace holds
// the two together, as it does for sfx, username and birthday in this block, so reword both halves
// of a pair or the build stops.
inline constexpr std::string_view kBgmOk = "bgm_ok";
// The stem in the front block is cut short to "scene_bday", but the label is spelled out.
// "scene_birthday" is no stem and "bday" no label, so neither can be worked out from the other.
inline constexpr std::string_view kBirthday = "birthday";
inline constexpr std::string_view kBirthdayOk = "birthday_ok";
inline constexpr std::string_view kCheck = "check";
inline constexpr std::string_view kExit = "exit";
inline constexpr std::string_view kGameSize = "game_size";
// Its done form, kLoadOk, stands in the menu block further down. There are two stems about
// loading, "scene_load" and "scene_data_load", but no label "data_load".
inline constexpr std::string_view kLoad = "load";
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kOmake = "omake";
inline constexpr std::string_view kSetup = "setup";
inline constexpr std::string_view kSfx = "sfx";
inline constexpr std::string_view kSfxOk = "sfx_ok";
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kUser = "user";
inline constexpr std::string_view kUsername = "username";
inline constexpr std::string_view kUsernameOk = "username_ok";

// home
inline constexpr std::string_view kGear = "gear";
inline constexpr std::string_view kGearCarton = "gear_carton";
inline constexpr std::string_view kGearItem = "gear_item";
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kInfo = "info";
inline constexpr std::string_view kInfoParty = "info_party";
inline constexpr std::string_view kInfoPlayer = "info_player";
inline constexpr std::string_view kInfoRecord = "info_record";
// A label apart from kMenu, "menu": code that tests for one doesn't match the other. No stem is
// "scene_menu_menu".
inline constexpr std::string_view kMenuMenu = "menu_menu";
inline constexpr std::string_view kOmakeDex = "omake_dex";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kPlayBattle = "play_battle";
inline constexpr std::string_view kPlayGame = "play_game";
inline constexpr std::string_view kPlayQuest = "play_quest";
inline constexpr std::string_view kPlayTravel = "play_travel";
// One label for two places, so a screen that finds "player" can't tell from it alone which of the
// two was left.
inline constexpr std::string_view kPlayer = "player";  // the keeper's home, and the keeper chooser
inline constexpr std::string_view kReplaceStarter = "replace_starter";

// items at home, and the outing menus that open the inventory
inline constexpr std::string_view kInventory = "inventory";
inline constexpr std::string_view kInventoryPouch = "inventory_pouch";
inline constexpr std::string_view kInventoryStock = "inventory_stock";
inline constexpr std::string_view kMeleeHeld = "melee_held";
inline constexpr std::string_view kMeleeItemmenu = "melee_itemmenu";
inline constexpr std::string_view kMeleeUseitem = "melee_useitem";
inline constexpr std::string_view kPouchMenu = "pouch_menu";
// Not the done form of kPouchMenu: that would be "pouch_menu_ok", 13 characters against the 8
// here, so is_done_of(kPouchOk, kPouchMenu) is false. kStockOk is shortened in the same way beside
// kStockMenu.
inline constexpr std::string_view kPouchOk = "pouch_ok";
inline constexpr std::string_view kStockOk = "stock_ok";
inline constexpr std::string_view kVentureHeld = "venture_held";
inline constexpr std::string_view kVentureItemmenu = "venture_itemmenu";
inline constexpr std::string_view kVentureUseitem = "venture_useitem";
// information
inline constexpr std::string_view kActiveItem = "active_item";
inline constexpr std::string_view kActiveTaken = "active_taken";  // the held item went back into the pouch
inline constexpr std::string_view kInfoDismiss = "info_dismiss";
inline constexpr std::string_view kInfoPlayerProfile = "info_player_profile";
inline constexpr std::string_view kInfoProfile = "info_profile";
inline constexpr std::string_view kRecordPlayer = "record_player";

// menu
inline constexpr std::string_view kData = "data";
inline constexpr std::string_view kLoadOk = "load_ok";
inline constexpr std::string_view kMenuSetup = "menu_setup";
inline constexpr std::string_view kQuit = "quit";
inline constexpr std::string_view kQuitGame = "quit_game";
inline constexpr std::string_view kQuitMenu = "quit_menu";
inline constexpr std::string_view kSave = "save";
inline constexpr std::string_view kSaveOk = "save_ok";
inline constexpr std::string_view kShell = "shell";

// new
inline constexpr std::string_view kImport = "import";
// A separate label, not the done form of kImport: is_done_of wants 6 + 3 = 9 characters and
// "import_2" has 8.
inline constexpr std::string_view kImport2 = "import_2";
inline constexpr std::string_view kMode = "mode";
inline constexpr std::string_view kNickname = "nickname";
inline constexpr std::string_view kSlot = "slot";
inline constexpr std::string_view kStarter = "starter";
inline constexpr std::string_view kStarterSelect = "starter_select";
inline constexpr std::string_view kVersion = "version";

// reset
inline constexpr std::string_view kReset = "reset";
inline constexpr std::string_view kResetSave = "reset_save";
inline constexpr std::string_view kResetUser = "reset_user";

// team selection
inline constexpr std::string_view kBattleMelee = "battle_melee";
inline constexpr std::string_view kBattleTourney = "battle_tourney";
inline constexpr std::string_view kBattleTrain = "battle_train";
// Fits is_done_of against kBattleTrain, but the pair isn't in the static_assert below, so the
// build doesn't notice when one of the two is reworded. Change them together.
inline constexpr std::string_view kBattleTrainOk = "battle_train_ok";
inline constexpr std::string_view kBattleTrainSolo = "battle_train_solo";
inline constexpr std::string_view kPlayparty = "playparty";
inline constexpr std::string_view kQuestList = "quest_list";
inline constexpr std::string_view kQuestMenu = "quest_menu";
inline constexpr std::string_view kRecordParty = "record_party";
inline constexpr std::string_view kRecordPlayparty = "record_playparty";

// town: quests and shops
inline constexpr std::string_view kEateryBuy = "eatery_buy";
inline constexpr std::string_view kQuestAccept = "quest_accept";
inline constexpr std::string_view kQuestOk = "quest_ok";
inline constexpr std::string_view kQuestStatus = "quest_status";
inline constexpr std::string_view kRefillMenu = "refill_menu";
inline constexpr std::string_view kRefillOk = "refill_ok";
// No stem is "scene_shop". The text is also the beginning of "shop_buy", "shop_item",
// "shop_refill" and "shop_sell", so test for it with equality and not as a prefix.
inline constexpr std::string_view kShop = "shop";  // a purchase was made
inline constexpr std::string_view kShopBuy = "shop_buy";
inline constexpr std::string_view kShopItem = "shop_item";
inline constexpr std::string_view kShopRefill = "shop_refill";
inline constexpr std::string_view kShopSell = "shop_sell";
inline constexpr std::string_view kStoreShop = "store_shop";

// town: eatery, store, transfer and evolution
inline constexpr std::string_view kEotlYn = "eotl_yn";
inline constexpr std::string_view kStoreAdopt = "store_adopt";
inline constexpr std::string_view kStoreUpgrade = "store_upgrade";
inline constexpr std::string_view kTcYn = "tc_yn";
inline constexpr std::string_view kUpgradeEvolve = "upgrade_evolve";
inline constexpr std::string_view kUpgradeYn = "upgrade_yn";

// travel
inline constexpr std::string_view kHomeEatery = "home_eatery";
inline constexpr std::string_view kHomeShop = "home_shop";
inline constexpr std::string_view kHubQuest = "hub_quest";
inline constexpr std::string_view kMeleeReady = "melee_ready";
inline constexpr std::string_view kSpecialEotl = "special_eotl";
inline constexpr std::string_view kSpecialStore = "special_store";
inline constexpr std::string_view kTravelHome = "travel_home";
// The label drops the mode that the stem carries: "travel_special" against
// "scene_travel_special_Free". "starter_select" leaves off the ending of its stem in the same way.
// A screen that needs the mode must get it from somewhere other than the label.
inline constexpr std::string_view kTravelSpecial = "travel_special";
inline constexpr std::string_view kTravelWorld = "travel_world";
inline constexpr std::string_view kWorldMenu = "world_menu";
inline constexpr std::string_view kWorldReady = "world_ready";
// Equality with kWorldReady fails for this value, so a reader that accepts both has to test both.
// No stem is "scene_world_ready" or "scene_melee_ready"; the stems that end in "ready" are kReady
// and kGameReady.
inline constexpr std::string_view kWorldReadySolo = "world_ready_solo";

// venture (and the end of an outing)
inline constexpr std::string_view kVenture = "venture";
inline constexpr std::string_view kVentureFinish = "venture_finish";
inline constexpr std::string_view kVentureItem = "venture_item";
inline constexpr std::string_view kVentureMenu = "venture_menu";
inline constexpr std::string_view kVentureQuestNg = "venture_quest_ng";
inline constexpr std::string_view kVentureQuit = "venture_quit";
inline constexpr std::string_view kVentureRecruit = "venture_recruit";
inline constexpr std::string_view kVentureStatus = "venture_status";
inline constexpr std::string_view kVentureSwitch = "venture_switch";

// A screen's name with "_ok" is what Screen::mark_done leaves.
constexpr bool is_done_of(std::string_view done, std::string_view name) {
    // For "bgm_ok" and "bgm" the lengths are 6 and 3 + 3, the first 3 characters are "bgm" and the
    // rest is "_ok", so the answer is true. "bgm" against itself already fails on the length. Case
    // counts, and an empty name would accept "_ok" alone.
    return done.size() == name.size() + 3 && done.substr(0, name.size()) == name && done.substr(name.size()) == "_ok";
}
// Six pairs are checked while compiling, at no cost when the program runs. They compare the
// constants with each other and not with what mark_done builds, so a change to the ending there
// has to be made here and in is_done_of as well. Add a pair here when both of its labels are
// defined.
static_assert(is_done_of(kBgmOk, kBgm) && is_done_of(kSfxOk, kSfx) && is_done_of(kSaveOk, kSave) &&
              is_done_of(kLoadOk, kLoad) && is_done_of(kUsernameOk, kUsername) && is_done_of(kBirthdayOk, kBirthday));

}  // namespace label

}  // namespace nubra
