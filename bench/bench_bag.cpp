// What the bag costs a player far into the game, with 300 stacks.
//
// - Opening the bag: `Show` lays the list out again (every row reused, its
//   texts set only where they changed). Goal: under 1 ms.
// - Opening it and drawing the next frame: the list's layout pass over 300
//   rows on top of that (the null screen draws nothing). For information.
// - The save entry: `SaveInternal` writes the bag's JSON text into the store;
//   every store save runs it twice. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "combat/active_spell_manager.h"
#include "flow/tutorial.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/art/art_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"
#include "scenes/bag_panel.h"
#include "testing/game_harness.h"

namespace {

constexpr int kStacks = 300;

/// A bag of `kStacks` stacks of every slot, rarity and design, at many levels.
void FillBag() {
    namespace k = art::keys;
    Inventory::pIcon.clear();
    for (int i = 0; i < kStacks; ++i) {
        InventorySaveInfo stack;
        const int slot = i % k::kItemSlots;
        const int rarity = (i / k::kItemSlots) % k::kRarities;
        stack.name = "Delve.Item" + std::to_string(slot) + "." + std::to_string(rarity);
        stack.lvl = i / 7 + 1;
        stack.item = stack.name + "[" + std::to_string(stack.lvl) + "]";
        stack.namepublic = "Item " + std::to_string(i);
        stack.icon = k::Item(static_cast<k::ItemSlot>(slot), rarity, i % k::kItemVariants);
        stack.counter = i % 5 + 1;
        stack.damage = 10.1f * static_cast<float>(i) * 1.2f;
        stack.def = 3.3f * static_cast<float>(i) * 1.2f;
        stack.agility = 1.7f * static_cast<float>(i) * 1.13f;
        stack.intellect = 0.9f * static_cast<float>(i) * 1.13f;
        stack.isNew = i % 3 == 0;
        stack.filled = stack.isInside = stack.isInventory = true;
        Inventory::pIcon.push_back(stack);
    }
}

/// A scene with the battle's bag panel, its rows made for the full bag.
Inventory& BagScene(delvetest::GameHarness& harness) {
    harness.RegisterScene("Bag", [] {
        // The skill manager takes the kit's stat sums, as in every scene with a bag.
        engine::SceneObject::Create("ActiveSpellManager").AddComponent<ActiveSpellManager>();
        auto& shop = engine::SceneObject::Create("InventoryShop").AddComponent<InventoryShop>();
        BuildBagPanel(shop, false);
    });
    Tutorial::isOverTut = true;
    harness.LoadScene("Bag");
    FillBag();
    Inventory& bag = *Inventory::_internal;
    bag.Sort();  // the scene's start lays the stored list out, making its rows
    harness.StepFrames(1);
    return bag;
}

void BM_OpenBag(benchmark::State& state) {
    delvetest::GameHarness harness;
    Inventory& bag = BagScene(harness);
    for (auto _ : state) {
        bag.Show(false);
        state.PauseTiming();
        bag.Hide(false);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(bag.gridNew->transform().childCount());
}
BENCHMARK(BM_OpenBag)->Unit(benchmark::kMicrosecond);

void BM_OpenBagAndDrawAFrame(benchmark::State& state) {
    delvetest::GameHarness harness;
    Inventory& bag = BagScene(harness);
    for (auto _ : state) {
        bag.Show(false);
        engine::Engine::Frame();
        state.PauseTiming();
        bag.Hide(false);
        engine::Engine::Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBagAndDrawAFrame)->Unit(benchmark::kMicrosecond);

void BM_SaveEntry(benchmark::State& state) {
    delvetest::GameHarness harness;
    BagScene(harness);
    std::size_t bytes = 0;
    for (auto _ : state) {
        Inventory::SaveInternal();
        bytes = Inventory::_internal->dataState.items.size();
    }
    state.counters["stacks"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
