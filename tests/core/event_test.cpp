/*
 * Checks events by letting listeners append letters to one shared string, which shows both who was
 * called and in what order. The tests cover unsubscribing, changing the list during a raise,
 * targets that have been destroyed, and static events used across two engine launches.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_event.h"

namespace engine {
namespace {

struct Listener : Object {
  Listener(std::string& heard, char letter) : log(heard), name(letter) {}
  void Hear() { log += name; }
  void Shout() { log += '!'; }

  std::string& log;
  char name;
};

TEST(Event, UnsubscribeRemovesOnlyTheLastEqualSubscription) {
  std::string log;
  Listener a(log, 'a'), b(log, 'b');
  Event<> event;
  event.Subscribe(&a, &Listener::Hear);
  event.Subscribe(&b, &Listener::Hear);
  event.Subscribe(&a, &Listener::Hear);
  event.Subscribe(&a, &Listener::Shout);

  event.Unsubscribe(&a, &Listener::Hear);
  event.Unsubscribe(&b, &Listener::Shout);  // never subscribed
  event.Raise();

  EXPECT_EQ(log, "ab!");
}

TEST(Event, RaiseWalksTheListAsItStoodWhenItBegan) {
  std::string log;
  Listener leaving(log, 'l'), joining(log, 'j');
  Event<> event;
  Event<>::Token once;
  // The first outer raise covers this lambda and leaving. The nested raise sees the list as
  // changed by then, joining alone, which gives "(j)", and the outer one still reaches leaving for
  // the final "l". The second outer raise adds just "j".
  once = event.Subscribe([&] {
    event.Unsubscribe(once);
    event.Unsubscribe(&leaving, &Listener::Hear);
    event.Subscribe(&joining, &Listener::Hear);
    log += '(';
    event.Raise();
    log += ')';
  });
  event.Subscribe(&leaving, &Listener::Hear);

  event.Raise();
  EXPECT_EQ(log, "(j)l");
  event.Raise();
  EXPECT_EQ(log, "(j)lj");
}

TEST(Event, ATargetThatIsGoneNoLongerCounts) {
  std::string log;
  auto listener = std::make_unique<Listener>(log, 'a');
  Event<> event;
  event.Subscribe(listener.get(), &Listener::Hear);
  EXPECT_FALSE(event.empty());

  listener.reset();
  // Created right after the first listener goes, so a subscription that remembered only the place
  // of its target could reach this one and log "b".
  const Listener nextTenantOfTheSlot(log, 'b');
  event.Raise();

  EXPECT_EQ(log, "");
  EXPECT_TRUE(event.empty());
}

struct Broadcaster {
  static inline StaticEvent<int> OnNews;
};

TEST(StaticEvent, EachLaunchStartsWithNoSubscribers) {
  std::string log;
  {
    const Engine first;
    Broadcaster::OnNews.Subscribe([&log](int news) { log += std::to_string(news); });
    Broadcaster::OnNews.Raise(1);
  }
  Broadcaster::OnNews.Raise(2);  // between launches
  const Engine second;
  Broadcaster::OnNews.Raise(3);
  EXPECT_EQ(log, "1");
  EXPECT_TRUE(Broadcaster::OnNews.empty());
}

}  // namespace
}  // namespace engine
