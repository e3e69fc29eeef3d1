/*
 * Runs the boss's dialogue box and the caption typewriter frame by frame and checks what a player
 * could read and hear. Opening a box starts a one-second delay with the panel already on but
 * empty; then lines are typed, and a press, the space key or a wait moves them on. Presses closer
 * together than half a second are ignored, so the running times between presses are part of each
 * test. The typewriter has no lines to step through: Run starts one text, and Complete or Stop
 * ends it early.
 */
#include "engine/device/input.h"
#include "engine/ui/label.h"
#include "game/audio/audio_fixture.h"
#include "game/core/dialogue_controller.h"
#include "game/core/dialogue_manager.h"
#include "game/core/tween_typewriter.h"

namespace game {
namespace {

/// A boss's dialogue box, switched off until the test opens it.
class Dialogue : public WithAudio {
 protected:
  Dialogue() {
    Build([this](Object& root) {
      box = root.AddChild("DialogueBox");
      // Switched off before the manager is added, so that nothing starts until its fields are
      // filled in and Open is called.
      box->SetActive(false);
      auto& manager = box->Add<DialogueManager>();
      manager.dialoguePanel = box->AddChild("Panel");
      manager.dialogueText = manager.dialoguePanel->AddChild("Line").Add<Label>();
      manager.audioSource = box->Add<AudioSource>();
      manager.typingSound = {"blip"};
      dialogue = manager;
    });
    DialogueManager::OnDialogueComplete.Add(dialogue, [this] { ++completions; });
    // Presses in the game's first half second would fall within the cooldown.
    Run(1s);
  }

  // The lines must be in place before the box is switched on, for that is what starts the
  // dialogue.
  void Open(std::vector<std::string> lines) {
    dialogue->dialogueLines = std::move(lines);
    box->SetActive(true);
  }

  /// What a player can read: nothing while the panel is off.
  std::string Shown() const {
    // The limit counts characters while substr cuts bytes; the two agree because the lines here
    // are plain ASCII.
    if (!dialogue->dialoguePanel->IsActive()) return "";
    const std::u32string characters = dialogue->dialogueText->Characters();
    const auto visible =
        std::min<std::size_t>(characters.size(), dialogue->dialogueText->maxVisibleCharacters);
    return dialogue->dialogueText->text.substr(0, visible);
  }

  // Counts every start, including blips that have since ended.
  long Blips() const { return std::ranges::count(speaker.started, "blip"); }

  void Press() { TapAt({540, 900}); }

  Ref<Object> box;
  Ref<DialogueManager> dialogue;
  int completions = 0;
};

TEST_F(Dialogue, TypesEachLineWithABlipForAllButSpacesAndMovesOnByItself) {
  Open({"Hi there", "Bye"});
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(dialogue->dialoguePanel->IsActive());
  // One second of delay and 0.125 s of typing show three characters.
  Run(1.125s);
  EXPECT_EQ(Shown(), "Hi ");
  Run(0.35s);
  EXPECT_EQ(Shown(), "Hi there");
  // Eight characters, one of them a space, make seven blips.
  EXPECT_EQ(Blips(), 7);

  // The clock stands at 3.275 s after this run and at 3.475 s after the next; the line gives way
  // to the second one in between.
  Run(1.8s);
  EXPECT_EQ(Shown(), "Hi there");
  Run(0.2s);
  EXPECT_THAT(Shown(), testing::StartsWith("B"));
  Run(2.3s);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Dialogue, APressFinishesTheLineAnotherWithinHalfASecondIsIgnoredAndALaterOneMovesOn) {
  Open({"A rather long line", "Next"});
  // Just past the opening second, so the press meets a line still being typed. The presses then
  // fall at 1.1, 1.3 and 1.7 s: the second comes 0.2 s after the first and is ignored, the third
  // 0.6 s after it and is taken.
  Run(1.1s);
  Press();
  EXPECT_EQ(Shown(), "A rather long line");
  Run(0.2s);
  Press();
  EXPECT_EQ(Shown(), "A rather long line");
  Run(0.4s);
  Press();
  EXPECT_EQ(Shown(), "N");
  Run(0.6s);
  Press();
  Run(0.6s);
  Press();
  // The last two presses together end the dialogue once; a press on a finished dialogue must not
  // count again.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Dialogue, APressInTheOpeningSecondSkipsToTheNextLineWhichStartsAgainWhenTheSecondIsOver) {
  Open({"First", "Second"});
  Run(0.3s);
  Press();
  Run(0.4s);
  // At 0.7 s the second line already stands in full, although the opening second is not over.
  EXPECT_EQ(Shown(), "Second");
  // Reaches 1.05 s, where typing has begun afresh and at most two characters are back.
  Run(0.35s);
  EXPECT_THAT(Shown(), testing::AllOf(testing::StartsWith("S"), testing::SizeIs(testing::Lt(3))));
}

TEST_F(Dialogue, APressInTheOpeningSecondEndsAOneLineDialogueForGood) {
  Open({"Only"});
  Run(0.3s);
  Press();
  EXPECT_EQ(completions, 1);
  // Runs well past the opening second, whose end must not start the finished line again or
  // complete it twice.
  Run(3s);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(dialogue->IsDialogueActive());
}

TEST_F(Dialogue, WithoutAutoAdvanceAFinishedLineWaitsForAPress) {
  dialogue->enableAutoAdvance = false;
  Open({"Wait", "Go"});
  // Far longer than the wait of about two seconds after which a line would otherwise move on.
  Run(10s);
  EXPECT_EQ(Shown(), "Wait");
  Press();
  Run(1s);
  EXPECT_EQ(Shown(), "Go");
}

TEST_F(Dialogue, ATypingRateOfZeroLogsAnErrorAndShowsNothing) {
  dialogue->charactersPerSecond = 0;
  Open({"Never"});
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("charactersPerSecond")));
  Run(3s);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(dialogue->IsDialogueActive());
}

TEST_F(Dialogue, TheSpaceKeyFinishesALineAndMovesOnLikeAPress) {
  Open({"Spacebar", "Next"});
  Run(1.1s);
  // The first press finishes the line; the second, after 0.6 s and so past the cooldown, moves on
  // and shows the next line's first letter at once.
  for (const std::string after : {"Spacebar", "N"}) {
    InputFeed::PressKey(Key::Space);
    Step();
    EXPECT_EQ(Shown(), after);
    Run(0.6s);
  }
}

TEST_F(Dialogue, OpenedAgainAfterItsEndItStartsOverFromTheFirstLine) {
  Open({"One", "Two"});
  // Long enough for both lines to be typed and to move on by themselves.
  Run(7s);
  ASSERT_EQ(completions, 1);
  box->SetActive(false);
  box->SetActive(true);
  Run(1.1s);
  EXPECT_THAT(Shown(), testing::StartsWith("O"));
}

TEST_F(Dialogue, WithoutLinesThePanelNeverOpensAndNothingEnds) {
  Open({});
  Run(5s);
  EXPECT_FALSE(dialogue->dialoguePanel->IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(Dialogue, TheSwitchboardOpensABoxByNumberAndWarnsOfOneItHasNot) {
  Ref<DialogueController> switchboard;
  Build([&](Object& root) {
    switchboard = root.Add<DialogueController>();
    for (int i = 0; i < 6; ++i) {
      switchboard->dialogueBox.push_back(root.AddChild(fmt::format("Box{}", i)));
      switchboard->dialogueBox.back()->SetActive(false);
    }
  });
  switchboard->ShowDialogueBox(5);
  EXPECT_TRUE(switchboard->dialogueBox[5]->IsActive());
  // With six boxes the valid numbers are 0 to 5, so these are the nearest ones outside on either
  // side.
  for (const int number : {6, -1}) switchboard->ShowDialogueBox(number);
  EXPECT_EQ(log.Count("DialogueController: Invalid dialogue box index 6"), 1);
  EXPECT_EQ(log.Count("DialogueController: Invalid dialogue box index -1"), 1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(switchboard->dialogueBox[i]->IsActive()) << i;
}

class Typewriter : public WithAudio {
 protected:
  // The writer sits on the label's own object and types into that label, while its sound comes
  // from a source on the parent.
  Typewriter() {
    Build([this](Object& root) {
      label = root.AddChild("Caption").Add<Label>();
      writer = label->Host().Add<TweenTypewriter>();
      writer->audioSource = root.Add<AudioSource>();
      writer->typingSound = {"key"};
    });
  }

  // Capped by the text's length, since the label's limit may exceed it.
  int Visible() const { return std::min<int>(label->maxVisibleCharacters, label->Characters().size()); }

  Ref<Label> label;
  Ref<TweenTypewriter> writer;
};

TEST_F(Typewriter, TypesEveryCharacterWithASoundAtAnUnevenPaceWithinItsVariance) {
  const std::string text = "Caught you, red handed!";
  writer->Run(text);
  EXPECT_TRUE(writer->IsRunning());
  // Each entry counts the frames that passed without a new character, and a new character opens
  // the next entry. One that appears on the third frame leaves a 2 behind.
  std::vector<int> framesPerCharacter{0};
  while (writer->IsRunning()) {
    const int before = Visible();
    Step();
    if (Visible() == before)
      ++framesPerCharacter.back();
    else
      framesPerCharacter.push_back(0);
  }
  EXPECT_EQ(label->text, text);
  EXPECT_EQ(Visible(), std::ssize(text));
  EXPECT_EQ(std::ranges::count(speaker.started, "key"), std::ssize(text)) << "spaces included";
  // 0.025 to 0.075 s at 20 a second: up to five frames, and not all alike.
  EXPECT_THAT(framesPerCharacter, testing::Each(testing::Le(5)));
  EXPECT_NE(std::ranges::min(framesPerCharacter), std::ranges::max(framesPerCharacter));
}

TEST_F(Typewriter, CompleteShowsTheRestAndStopEmptiesTheLabel) {
  writer->Run("Not so fast");
  Run(0.1s);
  writer->Complete();
  EXPECT_FALSE(writer->IsRunning());
  // "Not so fast" has 11 characters, all visible at once; the second look, a second later, shows
  // that no typing went on.
  EXPECT_EQ(Visible(), 11);
  Run(1s);
  EXPECT_EQ(Visible(), 11);

  writer->Run("Again");
  Run(0.1s);
  writer->Stop();
  EXPECT_FALSE(writer->IsRunning());
  EXPECT_EQ(label->text, "");
}

TEST_F(Typewriter, ATypingRateOfZeroLogsAnErrorAndTypesNothing) {
  writer->charactersPerSecond = 0;
  writer->Run("Never");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("charactersPerSecond")));
  EXPECT_FALSE(writer->IsRunning());
  EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace game
