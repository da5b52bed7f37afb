/*
 * Exercises the event bus: handlers are registered under a name, run in order of registration on a
 * send, matched by owner and function for removal, and dropped once their component is destroyed.
 * The handlers append text to one shared list, so a single comparison shows who ran, in what order
 * and with which argument. The fixture empties the list before each test, and the bus both before
 * and after it. Tests that change or re-enter the bus during a send do so through small components
 * that are configured before the first event goes out.
 */
#include "core/EventManager.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
// Grows across sends, so a test either compares the whole run at once or clears it between two
// sends.
Calls g_Calls;

// An int 7 becomes ":7", an empty argument adds nothing and a value of another type becomes ":?".
// The pointer form of any_cast returns null on a mismatch instead of throwing, so any argument can
// be described.
std::string Describe(const std::any& arg) {
    if (const int* number = std::any_cast<int>(&arg)) {
        return ":" + std::to_string(*number);
    }
    return arg.has_value() ? ":?" : "";
}

// The label tells instances apart in the list, and the second member function allows two handlers
// that differ in nothing but the function.
class Listener : public engine::Component {
public:
    explicit Listener(std::string label) : m_Label(std::move(label)) {}
    void OnEvent(const std::any& arg) { g_Calls.push_back(m_Label + Describe(arg)); }
    void OnOther(const std::any&) { g_Calls.push_back(m_Label + ".other"); }

private:
    std::string m_Label;
};

// Not a scene object: its handlers are never considered dead.
struct PlainListener {
    void OnEvent(const std::any& arg) { g_Calls.push_back("plain" + Describe(arg)); }
};

void FreeHandler(const std::any& arg) {
    g_Calls.push_back("free" + Describe(arg));
}

class EventBus : public ::testing::Test {
protected:
    EventBus() {
        g_Calls.clear();
        EventManager::Clear();
    }
    // The destructor body runs before the members are destroyed, so the bus is already empty when
    // m_Engine is torn down.
    ~EventBus() override { EventManager::Clear(); }

    // The caller does not own the returned pointer; its life ends when a test destroys the owner
    // object.
    static Listener* Make(const std::string& label) {
        return engine::GameObject::Create(label)->AddComponent<Listener>(label);
    }

    engine::Engine m_Engine;
};

} // namespace

TEST_F(EventBus, SendWithoutHandlersDoesNothing) {
    EventManager::Send("Nobody");
    EventManager::Send("Nobody", 3);
    // Removing under an unknown name must neither fail nor leave an entry for that name behind.
    EventManager::Remove("Nobody", EventHandler::Of(&FreeHandler));
    EXPECT_FALSE(EventManager::Has("Nobody"));
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(EventBus, CallsHandlersInOrderOfRegistrationWithTheArgument) {
    Listener* a = Make("a");
    PlainListener plain;
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Add("Tick", EventHandler::Of(&FreeHandler));
    EventManager::Add("Tick", &plain, &PlainListener::OnEvent);

    EventManager::Send("Tick", 7);
    // Without an argument the handlers receive an empty any, which is why the second round leaves
    // bare labels.
    EventManager::Send("Tick");
    EXPECT_EQ(g_Calls, (Calls{"a:7", "free:7", "plain:7", "a", "free", "plain"}));
}

TEST_F(EventBus, HandlersMadeSeparatelyFromTheSameOwnerAndFunctionAreEqual) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    PlainListener plain;
    // Each side comes from its own call, as when one piece of code registers a handler and another
    // builds it again to unregister it.
    EXPECT_EQ(EventHandler::Of(a, &Listener::OnEvent), EventHandler::Of(a, &Listener::OnEvent));
    EXPECT_EQ(EventHandler::Of(&FreeHandler), EventHandler::Of(&FreeHandler));
    EXPECT_EQ(EventHandler::Of(&plain, &PlainListener::OnEvent),
              EventHandler::Of(&plain, &PlainListener::OnEvent));
    // First the same function with another owner, then the same owner with another function:
    // either difference alone is enough.
    EXPECT_FALSE(EventHandler::Of(a, &Listener::OnEvent) == EventHandler::Of(b, &Listener::OnEvent));
    EXPECT_FALSE(EventHandler::Of(a, &Listener::OnEvent) == EventHandler::Of(a, &Listener::OnOther));
}

TEST_F(EventBus, DuplicateRunsTwiceAndOneRemoveTakesEveryCopy) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Add("Tick", b, &Listener::OnEvent);
    // The second copy of a follows b, so the order a, b, a shows that it keeps a place of its own
    // instead of joining the first.
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Send("Tick", 1);
    EXPECT_EQ(g_Calls, (Calls{"a:1", "b:1", "a:1"}));

    g_Calls.clear();
    EventManager::Remove("Tick", a, &Listener::OnEvent);
    EventManager::Send("Tick", 2);
    EXPECT_EQ(g_Calls, (Calls{"b:2"}));
}

TEST_F(EventBus, RemovingTheLastHandlerRemovesTheName) {
    Listener* a = Make("a");
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Add("Tick", a, &Listener::OnOther);
    // One of the two handlers stays, so the name has to survive until the second removal.
    EventManager::Remove("Tick", a, &Listener::OnOther);
    EXPECT_TRUE(EventManager::Has("Tick"));
    EventManager::Remove("Tick", a, &Listener::OnEvent);
    EXPECT_FALSE(EventManager::Has("Tick"));
    // Removing what is not registered leaves everything as it was.
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Remove("Tick", a, &Listener::OnOther);
    EventManager::Remove("Other", a, &Listener::OnEvent);
    EXPECT_TRUE(EventManager::Has("Tick"));
}

TEST_F(EventBus, NamesAreCaseSensitive) {
    Listener* a = Make("a");
    EventManager::Add("PlaneFly", a, &Listener::OnEvent);
    EventManager::Send("planefly", 1);
    EventManager::Send("PLANEFLY", 2);
    EXPECT_FALSE(EventManager::Has("planeFly"));
    EXPECT_TRUE(g_Calls.empty());
    // Proves that the handler was registered all along, and that the spelling alone kept the two
    // sends above from reaching it.
    EventManager::Send("PlaneFly", 3);
    EXPECT_EQ(g_Calls, (Calls{"a:3"}));
}

namespace {

// Changes the registrations of the bus from inside a send.
class Meddler : public engine::Component {
public:
    // Has to be set before the event is sent if a flag is on, as DestroyTarget dereferences it.
    Listener* Target = nullptr;
    bool RemoveTarget = false;
    bool AddTarget = false;
    bool DestroyTarget = false;
    void OnEvent(const std::any&) {
        g_Calls.push_back("meddler");
        if (RemoveTarget) {
            EventManager::Remove("Tick", Target, &Listener::OnEvent);
        }
        if (AddTarget) {
            EventManager::Add("Tick", Target, &Listener::OnEvent);
        }
        if (DestroyTarget) {
            engine::GameObject::Destroy(Target->Owner());
        }
    }
};

Meddler* MakeMeddler(Listener* target) {
    auto* meddler = engine::GameObject::Create("meddler")->AddComponent<Meddler>();
    meddler->Target = target;
    return meddler;
}

} // namespace

TEST_F(EventBus, AHandlerRemovedDuringASendStillRunsInThatSendOnly) {
    Listener* later = Make("later");
    Meddler* meddler = MakeMeddler(later);
    meddler->RemoveTarget = true;
    EventManager::Add("Tick", meddler, &Meddler::OnEvent);
    // Registered behind the meddler, so its turn comes when it has already been removed from the
    // name.
    EventManager::Add("Tick", later, &Listener::OnEvent);

    EventManager::Send("Tick", 1);
    EXPECT_EQ(g_Calls, (Calls{"meddler", "later:1"}));
    g_Calls.clear();
    EventManager::Send("Tick", 2);
    EXPECT_EQ(g_Calls, (Calls{"meddler"}));
}

TEST_F(EventBus, AHandlerAddedDuringASendRunsFromTheNextSend) {
    Listener* added = Make("added");
    Meddler* meddler = MakeMeddler(added);
    meddler->AddTarget = true;
    EventManager::Add("Tick", meddler, &Meddler::OnEvent);

    EventManager::Send("Tick", 1);
    EXPECT_EQ(g_Calls, (Calls{"meddler"}));
    g_Calls.clear();
    // Left on, the second send would register the target once more.
    meddler->AddTarget = false;
    EventManager::Send("Tick", 2);
    EXPECT_EQ(g_Calls, (Calls{"meddler", "added:2"}));
}

TEST_F(EventBus, HandlersOfADestroyedComponentAreDroppedNotCalled) {
    Listener* gone = Make("gone");
    Listener* kept = Make("kept");
    EventManager::Add("Tick", gone, &Listener::OnEvent);
    EventManager::Add("Tick", kept, &Listener::OnEvent);
    // This name has no other handler, so dropping this one makes the name disappear, while "Tick"
    // lives on through the kept listener.
    EventManager::Add("Lonely", gone, &Listener::OnEvent);

    engine::GameObject::Destroy(gone->Owner());
    EventManager::Send("Tick", 1);
    EventManager::Send("Lonely", 2);
    EXPECT_EQ(g_Calls, (Calls{"kept:1"}));
    EXPECT_FALSE(EventManager::Has("Lonely"));
    EXPECT_TRUE(EventManager::Has("Tick"));
}

TEST_F(EventBus, AHandlerWhoseOwnerAnEarlierHandlerDestroysIsSkipped) {
    Listener* victim = Make("victim");
    Listener* kept = Make("kept");
    Meddler* meddler = MakeMeddler(victim);
    // Unlike a removed handler, which still runs in the send under way, one whose owner is gone
    // must not be called at all.
    meddler->DestroyTarget = true;
    EventManager::Add("Tick", meddler, &Meddler::OnEvent);
    EventManager::Add("Tick", victim, &Listener::OnEvent);
    EventManager::Add("Tick", kept, &Listener::OnEvent);

    EventManager::Send("Tick", 1);
    EXPECT_EQ(g_Calls, (Calls{"meddler", "kept:1"}));
}

namespace {

// Sends from inside a send: the same event (down to a depth) and another one.
class Relay : public engine::Component {
public:
    // Levels below this send again; with the default of 0, an event of level 0 is only recorded.
    int Depth = 0;
    void OnEvent(const std::any& arg) {
        // The argument must be an int: any_cast by value throws std::bad_any_cast for an empty or
        // different one.
        const int level = std::any_cast<int>(arg);
        g_Calls.push_back("relay:" + std::to_string(level));
        if (level < Depth) {
            EventManager::Send("Tick", level + 1);
            EventManager::Send("Echo", level);
        }
    }
};

class Thrower : public engine::Component {
public:
    void OnEvent(const std::any&) { throw std::runtime_error("handler failed"); }
};

} // namespace

TEST_F(EventBus, NestedSendsEachCallTheirOwnHandlers) {
    auto* relay = engine::GameObject::Create("relay")->AddComponent<Relay>();
    relay->Depth = 2;
    Listener* echo = Make("echo");
    EventManager::Add("Tick", relay, &Relay::OnEvent);
    EventManager::Add("Echo", echo, &Listener::OnEvent);

    EventManager::Send("Tick", 0);
    // Level 0 sends level 1, which sends level 2, and that stops because 2 is not below the depth
    // of 2. Level 1 then echoes, and level 0 echoes last, since each nested send finishes before
    // its caller goes on.
    EXPECT_EQ(g_Calls, (Calls{"relay:0", "relay:1", "relay:2", "echo:1", "echo:0"}));
}

TEST_F(EventBus, AnErrorInAHandlerStopsTheSendAndReachesTheSender) {
    auto* thrower = engine::GameObject::Create("thrower")->AddComponent<Thrower>();
    Listener* after = Make("after");
    EventManager::Add("Tick", thrower, &Thrower::OnEvent);
    // Second in line, so it would show up in the list if the send went on after the exception.
    EventManager::Add("Tick", after, &Listener::OnEvent);

    EXPECT_THROW(EventManager::Send("Tick", 1), std::runtime_error);
    EXPECT_TRUE(g_Calls.empty());
    // The bus is still usable afterwards.
    EventManager::Remove("Tick", thrower, &Thrower::OnEvent);
    EventManager::Send("Tick", 2);
    EXPECT_EQ(g_Calls, (Calls{"after:2"}));
}

TEST_F(EventBus, ClearRemovesEveryName) {
    Listener* a = Make("a");
    EventManager::Add("Tick", a, &Listener::OnEvent);
    EventManager::Add("Tock", EventHandler::Of(&FreeHandler));
    EventManager::Clear();
    EXPECT_FALSE(EventManager::Has("Tick"));
    EXPECT_FALSE(EventManager::Has("Tock"));
    EventManager::Send("Tick", 1);
    EXPECT_TRUE(g_Calls.empty());
}
