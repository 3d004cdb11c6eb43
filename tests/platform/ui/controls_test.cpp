/*
 * Plays finger, text and keys against buttons, a toggle, a slider and an input field, and checks
 * both what they show and what they report. Input at {0, 0} lands on the control, while points
 * such as {400, 0} or {0, 400} miss it. Where reports are collected in a list, the whole history
 * is compared, so one report too many fails just like a missing one.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/interface_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonSquashesWhileTheGameIsPausedAndClicksOnlyIfReleasedOnIt) {
  Object& object =
      Add("{Rect: {size: 200}, Button: {onClick: Lamp:Object.Show}, children: {Lamp: {active: "
          "false}}}");
  // The game clock stands still, so the squash and the recovery have to run on real time.
  Clock::SetScale(0);
  Press({0, 0});
  Wait(0.2);
  EXPECT_LT(object.Scale().x, 0.95f);
  // A button 200 wide ends 100 from its middle. Letting go at 400 must bring the scale back
  // without a click, so Lamp stays hidden.
  Release({400, 0});
  Wait(0.2);
  EXPECT_NEAR(object.Scale().x, 1, 1e-4);
  EXPECT_FALSE(object.Find("Lamp")->IsActive());
  Tap({0, 0});
  EXPECT_TRUE(object.Find("Lamp")->IsActive());
}

TEST_F(ControlsTest, AButtonIsDeadByItsOwnSwitchOrItsGroupsAndKeepsItsPriceRed) {
  const Object& group =
      Add("{CanvasGroup: , children: {Buy: {Rect: {size: 200}, Button: , Image: , Text: {color: "
          "ff0000}}}}");
  Button& button = *group.InChildren<Button>();
  int clicks = 0;
  button.onClick.AddForever([&] { ++clicks; });
  button.SetInteractable(false);
  Tap({0, 0});
  // Only the image turns grey. The text keeps its own colour, so a red price stays red on a dead
  // button.
  EXPECT_EQ(button.Get<Image>()->look.grey, 1);
  EXPECT_EQ(button.Get<Text>()->look.grey, 0);

  // The two switches are tried one at a time, and clicks is still 0 after both taps. Only the
  // third tap, with both on, counts.
  button.SetInteractable(true);
  group.Get<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group.Get<CanvasGroup>()->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleReportsOnlyThePlayersChanges) {
  const Object& object = Add("extends: ui/toggle");
  Toggle& toggle = *object.Get<Toggle>();
  std::vector<bool> heard;
  toggle.onValueChanged.AddForever([&](bool on) { heard.push_back(on); });
  // Set by code, so it isn't reported. The two taps then turn it off and on, which gives false and
  // true.
  toggle.SetOn(true);
  Tap({0, 0});
  EXPECT_TRUE(object.Find("Off")->IsActive() && !object.Find("On")->IsActive());
  Tap({0, 0});
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
  const Object& object = Add("{extends: ui/slider, with: {box: [484, 110]}}");
  Slider& slider = *object.Get<Slider>();
  std::vector<float> heard;
  slider.onValueChanged.AddForever([&](float value) { heard.push_back(value); });
  slider.SetValue(0.3f);
  // The value at 100 is 0.75, so the knob travels 400 of the box's 484, from -200 to 200: (100 +
  // 200) / 400. The 0.3 set by code isn't reported.
  Press({100, 0});
  EXPECT_THAT(object.Find("Knob")->Position() * 100.f, IsAt(100, 0));
  // Both points lie beyond the left end and far off the slider, which still follows. The value is
  // 0 at both, so it is reported once.
  Move({-500, 300});
  Release({-600, 300});
  EXPECT_THAT(heard, ElementsAre(testing::FloatNear(0.75f, 1e-3), 0));
  EXPECT_EQ(object.Find("Fill")->Get<Image>()->fill, 0);
}

class InputFieldTest : public InterfaceTest {
 protected:
  InputFieldTest() {
    // Members are initialised before this body runs, so field is already bound although it is
    // declared further down.
    field.onEndEdit.AddForever([this](const std::string& text) { ended.push_back(text); });
  }

  static void Type(std::string_view text) {
    Input::QueueText(text);
    Step();
  }

  InputField& field =
      *Add("{extends: ui/input, InputField: {characterLimit: 12}}").Get<InputField>();
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersUpToItsLimitAndShowsTagsAsText) {
  // Nothing has been tapped yet, so this text goes nowhere.
  Type("unheard");
  Tap({0, 0});
  // The tag takes 9 of the 12 characters and ñ, ü and ß the rest. The line break is dropped and é
  // is over the limit.
  Type("<size=9%>ñ\nüßé");
  EXPECT_EQ(field.GetText(), "<size=9%>ñüß");
  EXPECT_EQ(field.Owner().InChildren<Text>()->LetterCount(), 12);
  // Two backspaces, one queued and one hit, remove ß and ü whole, though each takes two bytes.
  Input::QueueKey(Key::backspace);
  Hit(Key::backspace);
  Hit(Key::enter);
  EXPECT_THAT(ended, ElementsAre("<size=9%>ñ"));
}

TEST_F(InputFieldTest, EveryWayOutEndsTheEditingOnce) {
  Tap({0, 0});
  Type("a");
  Hit(Key::back);
  // The field uses up the key that ends its editing. Further down, with the field hidden, the same
  // key gets through.
  EXPECT_FALSE(Input::IsPressed(Key::back));
  Tap({0, 0});
  Type("b");
  Tap({0, 400});
  Tap({0, 0});
  Type("c");
  // Hiding the field ends the editing too. The back key after it must not report 'abc' a second
  // time.
  field.Owner().SetActive(false);
  Hit(Key::back);
  EXPECT_TRUE(Input::IsPressed(Key::back));
  EXPECT_THAT(ended, ElementsAre("a", "ab", "abc"));
}

}  // namespace
}  // namespace tg
