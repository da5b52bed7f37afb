/*
 * Checks the pool's life cycle for objects: copies are made inactive under the root, returned ones
 * are reused in the order they came back, and clearing destroys just those waiting in the pool.
 * The tests tell objects apart by pointer.
 */
#include "ui/ObjectPool.h"

#include "ListFixture.h"

using corvel::ui::ObjectPool;
using engine::GameObject;

namespace {

class PoolTest : public uitest::ListTest {
public:
    GameObject* Root = engine::ui::CreateUiObject("Root", CanvasObject);
    // Declared after Root, which must be initialised first.
    ObjectPool Pool{Root, RowTemplate({100, 50})};
};

TEST_F(PoolTest, HandsOutTheOldestReturnedObjectFirstAndMakesNewOnesInactive) {
    GameObject* first = Pool.Get();
    GameObject* second = Pool.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->ActiveSelf()) << "a new copy waits to be activated";
    EXPECT_EQ(first->Parent(), Root);

    GameObject* elsewhere = engine::ui::CreateUiObject("Elsewhere", CanvasObject);
    second->SetParent(elsewhere);
    second->SetActive(true);
    // Returned in the opposite order to their creation, so the checks below prove that return
    // order decides. The null adds nothing to the count.
    Pool.Put(second);
    Pool.Put(first);
    Pool.Put(nullptr);
    EXPECT_EQ(Pool.Count(), 2u);
    EXPECT_EQ(second->Parent(), Root) << "back under the root";
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(Pool.Get(), second);
    EXPECT_EQ(Pool.Get(), first);
}

TEST_F(PoolTest, ClearDestroysThePooledObjectsAndSkipsOnesDestroyedElsewhere) {
    GameObject* kept = Pool.Get();
    GameObject* pooled = Pool.Get();
    GameObject* destroyedElsewhere = Pool.Get();
    Pool.Put(destroyedElsewhere);
    Pool.Put(pooled);
    // This one was returned first and would be next out, so Get has to pass over it to reach the
    // other.
    GameObject::Destroy(destroyedElsewhere);
    Step();
    EXPECT_EQ(Pool.Get(), pooled) << "a destroyed object is never handed out";
    Pool.Put(pooled);
    Pool.Clear();
    EXPECT_TRUE(pooled->IsDestroyed());
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(Pool.Count(), 0u);
}

TEST_F(PoolTest, WithoutATemplateThereIsNothingToHandOut) {
    ObjectPool empty(Root, nullptr);
    EXPECT_EQ(empty.Get(), nullptr);
}

} // namespace
