#include "content/screens/panels.h"
#include "engine/audio/audio_source.h"
#include "game/audio/managed_audio_source.h"
#include "game/core/dialogue_controller.h"
#include "game/core/dialogue_manager.h"
#include "game/ui/ui_controller.h"

namespace content {
namespace {

Object& AddDialogueBox(Object& parent, const BossSpeech& speech) {
  Object& box = AddRect(parent, "DialogueBox");
  box.SetActive(false);
  Object& panel =
      AddPanel(box, "DialoguePanel", At(kBottom, {0, kBannerHeight + 230}, {990, 360}), kInk, 64).Host();
  PopInWhenShown(panel);
  AddPanel(panel, "Paper", Stretched({10, 10}), kPaper, 54);
  Object& tag = AddPanel(panel, "NameTag", At(kTopLeft, {410, 6}, {600, 104}), kDanger, 52).Host();
  AddLabel(tag, "Name", Stretched({60, 10}, {26, 0}), speech.name, 62);
  AddImage(panel, "Portrait", At(kTopLeft, {116, 34}, {190, 190}), "boss");
  Bob(AddImage(panel, "TapHint", At(kBottomRight, {-74, 56}, {48, 48}), "needle", kReward).Host(), {0, 14});

  Label& text = AddParagraph(panel, "Line", At(kMiddle, {0, -24}, {870, 200}), {}, 62);
  text.align = Label::Align::Left;
  text.alignTop = true;

  box.Add<game::ManagedAudioSource>().audioType = game::ManagedAudioSource::SoundType::Sfx;
  auto& blips = box.Add<AudioSource>();
  auto& dialogue = box.Add<game::DialogueManager>();
  dialogue.dialoguePanel = panel;
  dialogue.dialogueText = text;
  dialogue.dialogueLines = speech.lines;
  dialogue.audioSource = blips;
  dialogue.typingSound = {"dialogue_blip"};
  return box;
}

}  // namespace

void BuildDialogueBoxes(const Screens& screens) {
  // Not on the HUD, since pausing switches that off and would end the typing; but seen only with it.
  Object& holder = AddRect(screens.canvas, "Dialogues");
  OnVisibility(*screens.ui.gameplayHudPanel,
               [group = Ref(&holder.Add<CanvasGroup>())](bool shown) { group->alpha = shown ? 1 : 0; });
  for (const BossSpeech& speech : screens.scene.campaign->bosses) {
    screens.scene.dialogueController->dialogueBox.push_back(AddDialogueBox(holder, speech));
  }
}

}  // namespace content
