/*
 * Takes instances of one template from the pool, returns them by hand or by deactivation, and
 * checks by address which one comes out next. The fixture's template is shared by the tests, and
 * each request without a free instance has to yield a new one.
 */
#include "foundation/pool/pooling_manager.h"
#include "foundation/pool/pooling_object.h"
#include "foundation/util/extensions.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace tg {
namespace {

using PoolingManager::GetObjectPooled;

class PoolingTest : public GameTest {
 protected:
  const Template& source = Template::FromNode(Node::Parse("CircleCollider: {}", ""), "Shot");
};

TEST_F(PoolingTest, InstancesComeBackInTheOrderTheyLeftAndPlacedAfresh) {
  Object& holder = Spawn("position: [5, 5]");
  Object &a = GetObjectPooled(source, Vec3(1), 3), &b = GetObjectPooled(source, holder);
  EXPECT_EQ(a.Scale(), Vec2(3));
  EXPECT_EQ(b.Position(), Vec3(5, 5, 0));

  // Hiding the holder also makes b inactive, so b is back in the pool before a.
  holder.SetActive(false);
  Extensions::SetOff(*a.Get<Collider>(), 0.1f);
  Wait(0.1);
  a.Get<ObjectPooled>()->PoolObject();

  EXPECT_EQ(&GetObjectPooled(source), &b);
  // The holder is still hidden, so b can only be active once it is no longer beneath it.
  EXPECT_TRUE(b.IsActiveInScene());
  EXPECT_EQ(&GetObjectPooled(source), &a);
  // The scale of 3 from the first use must not carry over.
  EXPECT_EQ(a.Scale(), Vec2(1));
  const Object* third = &GetObjectPooled(source);
  EXPECT_TRUE(third != &a && third != &b);
}

TEST_F(PoolingTest, AnInstanceThatIsInUseOrGoneIsNeverHandedOut) {
  Object &hidden = GetObjectPooled(source), &revived = GetObjectPooled(source);
  // With this off, going inactive doesn't return the instance to the pool.
  hidden.Get<ObjectPooled>()->poolWhenInactive = false;
  hidden.SetActive(false);
  revived.SetActive(false);
  // It went back when hidden, but is in use again by the time of the next request.
  revived.SetActive(true);
  Object& fresh = GetObjectPooled(source);
  EXPECT_TRUE(&fresh != &hidden && &fresh != &revived);

  fresh.SetActive(false);
  Scene::LoadNow("Empty");
  // A count of 1 shows a new instance, since one reused from before the scene change would have
  // been activated earlier.
  EXPECT_EQ(GetObjectPooled(source).Activations(), 1);
}

TEST_F(PoolingTest, AListReusesItsFirstInactiveMember) {
  Object& parent = Object::Create("List");
  std::vector<Handle<Collider>> list;
  for (int i = 0; i < 3; ++i) PoolingObject::LookUpFromPool(list, source, parent);
  list[1]->Owner().SetActive(false);
  EXPECT_EQ(&PoolingObject::LookUpFromPool(list, source, parent), list[1]);
  EXPECT_EQ(parent.Children().size(), 3);
}

}  // namespace
}  // namespace tg
