/*
 * Exercises a pool that hands out instances of a template and takes them back for reuse. Spawn
 * prefers a returned instance of the same template and makes a new copy when none is left; Despawn
 * switches the instance off and moves it from Spawned to Despawned. ListOf shows both sets for one
 * template, so the tests can count them. Ordinary destruction is deferred, which is why the tests
 * flush the world before asking whether an object is gone.
 */
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/util/Pool.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using KezUtility::Pool;

// Names itself as the argument of Pool, which gives this type an Ins() of its own.
class BulletPool : public Pool<BulletPool> {};

class PoolTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pool_ = GameObject::Create("pool")->AddComponent<Pool<>>();
  }

  std::shared_ptr<Engine::Template> bullet_ = Engine::Template::Parse(R"({"name": "Bullet"})", "Bullet");
  std::shared_ptr<Engine::Template> spark_ = Engine::Template::Parse(R"({"name": "Spark"})", "Spark");
  // The pool belongs to its game object in the test world, so this is a plain pointer that the
  // fixture does not free.
  Pool<>* pool_ = nullptr;
};

TEST_F(PoolTest, AReturnedInstanceIsReusedAtTheNewPlace) {
  GameObject* first = pool_->Spawn(bullet_, {1, 2, 3});
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->transform()->Parent(), pool_->transform());
  ExpectNear(first->transform()->Position(), {1, 2, 3});

  pool_->Despawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(pool_->ListOf(*bullet_)->Despawned.size(), 1u);

  // Place and rotation are both given anew, because a reused instance would otherwise appear where
  // it was last left.
  GameObject* again = pool_->Spawn(bullet_, {4, 5, 6}, Engine::Quaternion::Euler({0, 0, 90}));
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  ExpectNear(again->transform()->Position(), {4, 5, 6});
  EXPECT_NEAR(again->transform()->EulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(pool_->ListOf(*bullet_)->Spawned.size(), 1u);
  EXPECT_TRUE(pool_->ListOf(*bullet_)->Despawned.empty());

  GameObject* second = pool_->Spawn(bullet_);
  EXPECT_NE(second, first) << "nothing left in the pool: a new copy";
  ExpectNear(second->transform()->Position(), {0, 0, 0});
}

TEST_F(PoolTest, TemplatesKeepTheirOwnInstances) {
  GameObject* bullet = pool_->Spawn(bullet_);
  pool_->Despawn(bullet);
  GameObject* spark = pool_->Spawn(spark_);
  // The bullet is waiting in the pool at this point, yet it is not offered for another template.
  EXPECT_NE(spark, bullet);
  EXPECT_EQ(spark->Name(), "Spark");
}

TEST_F(PoolTest, ParentingFlagsChooseWhereInstancesLive) {
  pool_->_asParentWhenSpawn = false;
  pool_->_asParentAfterDespawn = false;
  GameObject* bullet = pool_->Spawn(bullet_, {3, 0, 0});
  EXPECT_EQ(bullet->transform()->Parent(), nullptr);
  // The pool moves away from the origin so that keeping the world placement differs from keeping
  // the local one: at world x 3 the bullet has local x -7.
  pool_->transform()->SetPosition({10, 0, 0});
  // The flags are read at each call, so a change applies to instances that are already out.
  pool_->_asParentAfterDespawn = true;
  pool_->Despawn(bullet);
  EXPECT_EQ(bullet->transform()->Parent(), pool_->transform());
  ExpectNear(bullet->transform()->Position(), {3, 0, 0});  // its world placement is kept
}

TEST_F(PoolTest, AnInstanceDestroyedMeanwhileIsSkippedWithALogLine) {
  GameObject* a = pool_->Spawn(bullet_);
  pool_->Despawn(a);
  // The pool is not told of this, so its Despawned set still holds the dead entry when the next
  // Spawn looks there. That entry is logged and passed over, and a usable instance comes back all
  // the same.
  Engine::Object::DestroyImmediate(a);
  Engine::LogCapture log;
  GameObject* b = pool_->Spawn(bullet_);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error,
                      "生成物体:Bullet时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
}

TEST_F(PoolTest, DespawnOfAStrangerDestroysItAndOfNothingFails) {
  GameObject* stranger = GameObject::Create("Stranger");
  Engine::Ref<GameObject> watch(stranger);
  Engine::LogCapture log;
  pool_->Despawn(stranger);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Stranger 没有找到回收实例对应的列表,将会直接销毁该物体"));
  Engine::World::FlushDestroys();
  EXPECT_FALSE(watch);

  GameObject* bullet = pool_->Spawn(bullet_);
  pool_->Despawn(bullet);
  pool_->Despawn(bullet);  // a second return: no longer registered, so it goes
  Engine::World::FlushDestroys();
  // The second return adds no duplicate: only the entry from the first one is counted.
  EXPECT_EQ(pool_->ListOf(*bullet_)->Despawned.size(), 1u);

  try {
    pool_->Despawn(nullptr);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "ins回收实例不能为空");
  }
}

TEST_F(PoolTest, DespawnAllReturnsEveryInstanceOut) {
  GameObject* a = pool_->Spawn(bullet_);
  GameObject* b = pool_->Spawn(bullet_);
  GameObject* spark = pool_->Spawn(spark_);
  // Works on one template at a time, so the spark stays active. A template the pool has never
  // spawned is an error, not an empty request.
  pool_->DespawnAll(bullet_);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_TRUE(spark->ActiveSelf());
  EXPECT_EQ(pool_->ListOf(*bullet_)->Despawned.size(), 2u);

  auto unknown = Engine::Template::Parse(R"({"name": "Ghost"})", "Ghost");
  EXPECT_THROW(pool_->DespawnAll(unknown), std::invalid_argument);
}

TEST_F(PoolTest, CleanForgetsOrDestroysEveryInstance) {
  GameObject* out = pool_->Spawn(bullet_);
  GameObject* in = pool_->Spawn(bullet_);
  pool_->Despawn(in);
  Engine::Ref<GameObject> outRef(out), inRef(in);
  // With false the pool drops its lists but leaves the objects in the world, both the one in use
  // and the one waiting.
  pool_->Clean(false);
  Engine::World::FlushDestroys();
  EXPECT_TRUE(outRef && inRef) << "nothing destroyed";
  EXPECT_EQ(pool_->ListOf(*bullet_), nullptr);
  EXPECT_NE(pool_->Spawn(bullet_), in) << "the pool no longer holds it";

  // This destroys only what was spawned since the last Clean; the earlier instance is in no list
  // any more.
  pool_->Clean(true);
  Engine::World::FlushDestroys();
  EXPECT_TRUE(outRef) << "an instance forgotten before is not the pool's any more";
}

TEST_F(PoolTest, CleanWithDestroyDestroysBothSets) {
  GameObject* out = pool_->Spawn(bullet_);
  GameObject* in = pool_->Spawn(bullet_);
  pool_->Despawn(in);
  Engine::Ref<GameObject> outRef(out), inRef(in);
  pool_->Clean(true);
  Engine::World::FlushDestroys();
  EXPECT_FALSE(outRef);
  EXPECT_FALSE(inRef);
}

TEST_F(PoolTest, ASingletonPoolPublishesItselfWhileItLives) {
  EXPECT_EQ(BulletPool::Ins(), nullptr);
  auto* object = GameObject::Create("bullets");
  auto* pool = object->AddComponent<BulletPool>();
  // The instance is published as soon as the component is added, with no frame in between, and
  // withdrawn when its object is destroyed.
  EXPECT_EQ(BulletPool::Ins(), pool);
  EXPECT_NE(pool->Spawn(bullet_), nullptr);
  Engine::Object::DestroyImmediate(object);
  EXPECT_EQ(BulletPool::Ins(), nullptr);
}

}  // namespace
