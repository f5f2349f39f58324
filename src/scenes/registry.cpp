/*
 * Ties stems to screens in two passes over the same Game. The first takes the rows of sixteen menu
 * tables, where a screen is data and needs no class of its own; reset_menus() alone brings kReset,
 * kResetUser and kResetSave this way. The second adds one class per line, with any further
 * constructor arguments after the stem. Screens name each other by stem when they call go(), as
 * ActiveCall does with stem::kHome, so a stem used there has to be brought in by one of the two
 * passes.
 */
#include "scenes/registry.hpp"

#include "game/game.hpp"
#include "scenes/battle/battle_melee.hpp"
#include "scenes/battle/battle_quick.hpp"
#include "scenes/battle/battle_tourney.hpp"
#include "scenes/battle/comp_winner.hpp"
#include "scenes/battle/melee_encounter.hpp"
#include "scenes/battle/multi_select.hpp"
#include "scenes/battle/party_select.hpp"
#include "scenes/battle/playparty.hpp"
#include "scenes/boot/intro.hpp"
#include "scenes/care/active_death.hpp"
#include "scenes/care/active_duty.hpp"
#include "scenes/care/active_refuse.hpp"
#include "scenes/care/care_cure.hpp"
#include "scenes/care/feed.hpp"
#include "scenes/care/gear_care.hpp"
#include "scenes/care/nickname_game.hpp"
#include "scenes/extras/dex_profile.hpp"
#include "scenes/extras/omake_dex.hpp"
#include "scenes/front/bday.hpp"
#include "scenes/front/check.hpp"
#include "scenes/front/load.hpp"
#include "scenes/front/username.hpp"
#include "scenes/home/gear_carton.hpp"
#include "scenes/home/home.hpp"
#include "scenes/home/home_player.hpp"
#include "scenes/home/inventory.hpp"
#include "scenes/home/replace_starter.hpp"
#include "scenes/info/active_item.hpp"
#include "scenes/info/info_profile.hpp"
#include "scenes/info/info_profile_player.hpp"
#include "scenes/info/record_profile.hpp"
#include "scenes/menu/setup_shell.hpp"
#include "scenes/menus.hpp"
#include "scenes/minigames/block.hpp"
#include "scenes/minigames/brick.hpp"
#include "scenes/minigames/punch.hpp"
#include "scenes/new/import.hpp"
#include "scenes/new/mode.hpp"
#include "scenes/new/nickname.hpp"
#include "scenes/new/player.hpp"
#include "scenes/new/ready.hpp"
#include "scenes/new/starter_select_free.hpp"
#include "scenes/new/village.hpp"
#include "scenes/outing/melee_finish.hpp"
#include "scenes/outing/outing_held.hpp"
#include "scenes/outing/outing_select.hpp"
#include "scenes/outing/outing_status.hpp"
#include "scenes/outing/outing_useitem.hpp"
#include "scenes/reset/reload.hpp"
#include "scenes/town/active_call.hpp"
#include "scenes/town/active_evolve.hpp"
#include "scenes/town/active_seal.hpp"
#include "scenes/town/eatery_menu.hpp"
#include "scenes/town/home_eatery.hpp"
#include "scenes/town/hub_quest.hpp"
#include "scenes/town/quest_finish.hpp"
#include "scenes/town/quest_list.hpp"
#include "scenes/town/quest_status.hpp"
#include "scenes/town/refill_menu.hpp"
#include "scenes/town/shop_buy.hpp"
#include "scenes/town/shop_item.hpp"
#include "scenes/town/shop_refill.hpp"
#include "scenes/town/shop_sell.hpp"
#include "scenes/town/special_eotl.hpp"
#include "scenes/town/special_store.hpp"
#include "scenes/town/special_tc.hpp"
#include "scenes/town/store_adopt.hpp"
#include "scenes/town/store_shop.hpp"
#include "scenes/town/upgrade_evolve.hpp"
#include "scenes/town/upgrade_yn.hpp"
#include "scenes/travel/event_inaction.hpp"
#include "scenes/travel/game_ready.hpp"
#include "scenes/travel/travel_home.hpp"
#include "scenes/travel/travel_special_free.hpp"
#include "scenes/travel/travel_world.hpp"
#include "scenes/travel/world_info.hpp"
#include "scenes/venture/venture.hpp"
#include "scenes/venture/venture_boss.hpp"
#include "scenes/venture/venture_egg.hpp"
#include "scenes/venture/venture_encounter.hpp"
#include "scenes/venture/venture_finish.hpp"
#include "scenes/venture/venture_item.hpp"
#include "scenes/venture/venture_recruit.hpp"
#include "scenes/warning/coming_soon.hpp"
#include "scenes/warning/save_present.hpp"

namespace nubra {

// The loop holds pointers to what the table functions return by reference. reset_menus(), for one,
// returns a function-local static that is built at its first call and lives until the program
// ends, so its address outlasts this function.
void register_scenes(Game& game) {
    // Every list and yes/no screen: one row of its folder's menu table.
    for (const MenuTable* table :
         {&battle_menus(), &boot_menus(), &care_menus(), &extras_menus(), &front_menus(), &home_menus(), &info_menus(),
          &menu_menus(), &minigames_menus(), &new_menus(), &outing_menus(), &reset_menus(), &store_menus(),
          &town_menus(), &travel_menus(), &venture_menus()})
        add_menus(game, *table);
    // The screens with their own behaviour.
    // battle
    game.add<BattleMelee>(stem::kBattleMelee);
    // The compiler checks the class and its constructor arguments, but not that the stem belongs
    // to the class: a swapped pair still builds and opens the wrong screen. A new screen with its
    // own behaviour needs its header in the list above and a line here.
    game.add<BattleQuick>(stem::kBattleQuick);
    game.add<BattleTourney>(stem::kBattleTourney);
    game.add<CompWinner>(stem::kCompWinner);
    game.add<MeleeEncounter>(stem::kMeleeEncounter);
    // boot
    game.add<Intro>(stem::kIntro);
    // care
    game.add<ActiveDeath>(stem::kActiveDeath);
    game.add<ActiveDuty>(stem::kActiveDuty);
    game.add<ActiveRefuse>(stem::kActiveRefuse);
    game.add<CareCure>(stem::kCareCure);
    game.add<Feed>(stem::kFeed);
    game.add<GearCare>(stem::kGearCare);
    game.add<NicknameGame>(stem::kNicknameGame);
    // extras
    game.add<DexProfile>(stem::kDexProfile);
    game.add<OmakeDex>(stem::kOmakeDex);
    // home
    game.add<Home>(stem::kHome);
    game.add<HomePlayer>(stem::kHomePlayer);
    game.add<ReplaceStarter>(stem::kReplaceStarter);
    game.add<GearCarton>(stem::kGearCarton);
    game.add<Inventory>(stem::kInventory);
    // information
    game.add<ActiveItem>(stem::kActiveItem);
    game.add<InfoProfile>(stem::kInfoProfile);
    game.add<InfoProfilePlayer>(stem::kInfoProfilePlayer);
    game.add<RecordProfile>(stem::kRecordProfile);
    // minigames
    game.add<Block>(stem::kBlock);
    game.add<Brick>(stem::kBrick);
    game.add<Punch>(stem::kPunch);
    // new
    game.add<Import>(stem::kImport);
    game.add<Mode>(stem::kMode);
    game.add<Nickname>(stem::kNickname);
    game.add<Player>(stem::kPlayer);
    game.add<Ready>(stem::kReady);
    game.add<StarterSelectFree>(stem::kStarterSelectFree);
    game.add<Village>(stem::kVillage);
    // front
    game.add<Bday>(stem::kBday);
    // This folder has a menu table as well as classes, so look in front_menus() too before adding
    // a stem here.
    game.add<Check>(stem::kCheck);
    // A stem picks the screen to open, while a label is what a screen leaves in global.Screen.
    // Reload shows the difference: it leaves label::kLoad there but opens stem::kMenu, not this
    // screen.
    game.add<Load>(stem::kLoad);
    game.add<Username>(stem::kUsername);
    // menu
    game.add<SetupShell>(stem::kSetupShell);
    // outing: one class for the melee's screen and the venture's
    game.add<OutingHeld>(stem::kMeleeHeld, &kMeleeOuting);
    game.add<OutingHeld>(stem::kVentureHeld, &kVentureOuting);
    game.add<OutingSelect>(stem::kMeleeSelect, &kMeleeOuting);
    game.add<OutingSelect>(stem::kVentureSelect, &kVentureOuting);
    // The second stem with the same class and the same kind as the line above, so the constructor
    // arguments alone do not tell the select screen from the switch screen.
    game.add<OutingSelect>(stem::kVentureSwitch, &kVentureOuting);
    // The constructor binds the kind's pointer to a reference and keeps it, so the pointer must
    // not be null and the kind must outlive the screen.
    game.add<OutingStatus>(stem::kMeleeStatus, &kMeleeOuting);
    game.add<OutingStatus>(stem::kVentureStatus, &kVentureOuting);
    // Stem and kind have to match: OutingUseitem leaves through kind_.menu, so kVentureOuting on
    // this line would send a melee to the venture's menu.
    game.add<OutingUseitem>(stem::kMeleeUseitem, &kMeleeOuting);
    game.add<OutingUseitem>(stem::kVentureUseitem, &kVentureOuting);
    // reset
    game.add<Reload>(stem::kReload);
    // team selection
    game.add<MultiSelect>(stem::kMultiSelect);
    game.add<PartySelect>(stem::kPartySelect);
    game.add<Playparty>(stem::kPlayparty);
    // town: quests and shops
    game.add<HubQuest>(stem::kHubQuest);
    game.add<QuestFinish>(stem::kQuestFinish);
    game.add<QuestList>(stem::kQuestList);
    game.add<QuestStatus>(stem::kQuestStatus);
    game.add<RefillMenu>(stem::kRefillMenu);
    game.add<ShopBuy>(stem::kShopBuy);
    game.add<ShopItem>(stem::kShopItem);
    game.add<ShopRefill>(stem::kShopRefill);
    game.add<ShopSell>(stem::kShopSell);
    // town: eatery, store, transfer and evolution
    game.add<ActiveCall>(stem::kActiveCall);
    // Takes its target species from the first entry of global.selected(), which must be filled
    // before this stem is opened; without a valid species it goes straight home.
    game.add<ActiveEvolve>(stem::kActiveEvolve);
    // Leaves for kHome after a seal and for kSpecialTc when nothing was sealed, so it depends on
    // both of those stems.
    game.add<ActiveSeal>(stem::kActiveSeal);
    game.add<EateryMenu>(stem::kEateryMenu);
    game.add<HomeEatery>(stem::kHomeEatery);
    game.add<SpecialEotl>(stem::kSpecialEotl);
    game.add<SpecialStore>(stem::kSpecialStore);
    game.add<SpecialTc>(stem::kSpecialTc);
    game.add<StoreAdopt>(stem::kStoreAdopt);
    game.add<StoreShop>(stem::kStoreShop);
    game.add<UpgradeEvolve>(stem::kUpgradeEvolve);
    // ActiveEvolve asks whether it was reached from label::kUpgradeYn and then shows the upgrade
    // room instead of the cutaway.
    game.add<UpgradeYn>(stem::kUpgradeYn);
    // travel
    game.add<EventInaction>(stem::kEventInaction);
    game.add<GameReady>(stem::kGameReady);
    game.add<TravelHome>(stem::kTravelHome);
    game.add<TravelSpecialFree>(stem::kTravelSpecialFree);
    game.add<TravelWorld>(stem::kTravelWorld);
    game.add<WorldInfo>(stem::kWorldInfo);
    // outing
    game.add<MeleeFinish>(stem::kMeleeFinish);
    // venture
    game.add<Venture>(stem::kVenture);
    game.add<VentureBoss>(stem::kVentureBoss);
    game.add<VentureEgg>(stem::kVentureEgg);
    game.add<VentureEncounter>(stem::kVentureEncounter);
    // MeleeFinish and VentureFinish are two classes, not one shared by both outings, so neither
    // line passes a kind.
    game.add<VentureFinish>(stem::kVentureFinish);
    game.add<VentureItem>(stem::kVentureItem);
    game.add<VentureRecruit>(stem::kVentureRecruit);
    // warning
    game.add<ComingSoon>(stem::kComingSoon);
    game.add<SavePresent>(stem::kSavePresent);
}

}  // namespace nubra
