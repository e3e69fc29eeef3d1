/*
 * Reads a level's file into a LevelPlan and rejects it where it disagrees with itself or with the
 * campaign's record. LevelReader makes one pass in an order that matters: the stage comes first,
 * each segment adds its thieves and its own cut-scene name to the shared casting, and the
 * cut-scenes and the ending can then refer to them. Whether the record makes the level a chase
 * decides which fields are asked for and which casts are allowed. The total of thieves is checked
 * last, once the segments are complete.
 */
#include "content/levels/level_plan.h"

#include <fmt/core.h>

namespace content {
namespace {

// The message in ReadSegments spells this number out, so the two must change together.
constexpr std::size_t kMostSegments = 3;
constexpr Vec2 kUsualLookLimits{14, 6};
constexpr float kUsualGlideSeconds = 2;
constexpr float kStrollSpeed = 0.8f;
constexpr float kRunSpeed = 3.5f;

// Hidden thieves and bosses count as thieves too, which the checks of the cast and of the total
// rely on.
bool IsThief(const PersonPlan& person) { return person.role != Role::Civilian; }
bool IsBoss(const PersonPlan& person) { return person.role == Role::Boss; }

class LevelReader {
 public:
  LevelReader(const Data& file, const Campaign& campaign, int index) : file(file) {
    // An index outside the campaign throws here, before first(index) below could reach past the
    // end.
    level.record = campaign.levels.at(index);
    level.hasTutorial = index == 0;
    // Counts the boss levels before this one. With bosses at indexes 2 and 5, level 2 gets 0 and
    // level 5 gets 1.
    level.dialogueBox = static_cast<int>(
        std::ranges::count(std::span(campaign.levels).first(index), true, &game::LevelData::bossLevel));
  }

  LevelPlan Read() {
    level.stage = ReadStage(file, casting);
    if (IsChase()) ReadDoors();
    ReadSegments();
    for (const Data& cutscene : file.Items("cutscenes")) level.cutscenes.push_back(ReadCutscene(cutscene));
    if (level.record.hasEndCutscene || IsChase()) ReadEnding(file["ending"]);
    // The ending is empty here only when neither the record nor a chase asked for it, so one in
    // the file would never play.
    if (level.ending.empty() && file.Find("ending"))
      file["ending"].Fail("needs hasEndCutscene in the campaign");
    CheckTotal();
    // The level is a member and would be copied without the move. The reader is spent afterwards.
    return std::move(level);
  }

 private:
  bool IsChase() const { return level.record.bonusLevel; }

  void ReadDoors() {
    for (const Data& door : file.Items("doors"))
      level.doors.push_back(casting.names.Refer(door, NameKind::Prop));
    // A chase may have no doors at all. With two, the order counts, since the builder hangs the
    // first as the left one.
    if (!level.doors.empty() && level.doors.size() != 2)
      file["doors"].Fail("must be the left and the right one");
  }

  void ReadSegments() {
    const auto segments = file["segments"].Items();
    if (segments.empty() || segments.size() > kMostSegments) file["segments"].Fail("must hold one to three");
    if (level.hasTutorial && (segments.size() > 1 || IsChase())) {
      file["segments"].Fail("must be a single one with thieves, since the first level is the tutorial");
    }
    for (const Data& data : segments) {
      // Named before the push, while the size is still this segment's index: 0 gives "segment1".
      // Cut-scenes read later can use the name as their source.
      casting.names.Declare(SegmentName(level.segments.size()), NameKind::Cutscene);
      level.segments.push_back(ReadSegment(data));
      // Comparing addresses finds the last segment. This works because data refers to the element
      // itself and is no copy.
      CheckCast(data, level.segments.back(), &data == &segments.back());
    }
  }

  SegmentPlan ReadSegment(const Data& data) {
    SegmentPlan segment;
    // The glide is read first because the figures below are read with its end position as their
    // viewer.
    segment.glide = ReadGlide(data);
    // The limits hold in both directions, so a sign means nothing: [-14, 6] is the same as [14,
    // 6].
    segment.lookLimits = glm::abs(data.Get("look", kUsualLookLimits));
    const Vec3 viewer = segment.glide.to.position;
    const auto people = data.Items("people");
    for (const Data& person : people) segment.people.push_back(ReadPerson(person, viewer));
    // Only now are all the segment's thieves named.
    for (std::size_t i = 0; i < people.size(); ++i) ReadRunTrigger(people[i], segment.people[i]);
    if (IsChase()) {
      for (const Data& chaser : data["chasers"].Items())
        segment.chasers.push_back(ReadChaser(chaser, viewer));
    }
    segment.cues = ReadCues(data, casting.names);
    if (MovesCamera(segment.cues)) data["cues"].Fail("cannot move the camera, which is gliding");
    for (const Data& name : data.Items("goneOnCatch"))
      segment.goneOnCatch.push_back(casting.names.ReferToThing(name));
    return segment;
  }

  Glide ReadGlide(const Data& data) const {
    Glide glide{ReadViewpoint(data["view"]), data.Get("glide", kUsualGlideSeconds, 0.5f, 10.0f),
                ReadPath(data, "via", kEyeHeight)};
    // Without "via" points the curve stays empty, and the two ends are not added.
    if (glide.curve.empty()) return glide;
    // The eye starts from the stage's opening view or from the end of the previous glide. The
    // segment being read is not in the list yet, so back() is the one before it. With both ends
    // added, one "via" point makes a curve of three.
    const Viewpoint& from = level.segments.empty() ? level.stage.opening : level.segments.back().glide.to;
    glide.curve.insert(glide.curve.begin(), from.position);
    glide.curve.push_back(glide.to.position);
    return glide;
  }

  /// Asks only for the fields that suit the role, so that any other is rejected as unknown.
  PersonPlan ReadPerson(const Data& data, Vec3 viewer) {
    PersonPlan person;
    static_cast<FigurePlan&>(person) = casting.ReadFigure(data, viewer);
    // Without "is" the person stays a civilian, and no name is asked for.
    if (const Data* role = data.Find("is")) {
      person.role =
          role->OneOf<Role>({{"thief", Role::Thief}, {"hidden", Role::HiddenThief}, {"boss", Role::Boss}});
      person.name = casting.names.Declare(data, NameKind::Thief);
    }
    if (person.role == Role::HiddenThief) {
      // "lurk" is only the default: an idle in the file has already been read with the figure.
      if (!data.Find("idle")) person.look.idle = "lurk";
      if (const Data* place = data.Find("in"))
        person.hidingPlace = casting.names.Refer(*place, NameKind::Prop);
      return person;
    }
    // Civilians and bosses get here with a run to read. A plain thief has none.
    if (person.role != Role::Thief) {
      person.run = ReadPath(data, "run");
      person.runSpeed = ReadSpeed(data, "runSpeed", kRunSpeed);
    }
    // Plain thieves and civilians are finished here. Only a boss goes on to the required run and
    // costume.
    if (!IsBoss(person)) {
      person.ducks = data.Get("duck", true);
      ReadStroll(data, person);
      return person;
    }
    if (person.run.empty()) data.Fail("needs a run: a boss makes off when he has had his say");
    person.bossCostume = ReadBossCostume(data["costume"]);
    return person;
  }

  static void ReadStroll(const Data& data, PersonPlan& person) {
    person.stroll = ReadPath(data, "stroll");
    if (person.stroll.empty()) return;
    // With their own position in front, a single point in the file is enough for a walk.
    person.stroll.insert(person.stroll.begin(), person.position);
    person.strollLoops = data.Get("loop", false);
    person.strollSpeed = ReadSpeed(data, "speed", kStrollSpeed);
  }

  void ReadRunTrigger(const Data& data, PersonPlan& person) const {
    // Only a civilian with a run can wait for a catch. For anyone else "runOn" is not asked for.
    if (IsThief(person) || person.run.empty()) return;
    if (const Data* thief = data.Find("runOn"))
      person.runsOnCatchOf = casting.names.Refer(*thief, NameKind::Thief);
  }

  ChaserPlan ReadChaser(const Data& data, Vec3 viewer) {
    // The speed must be given, whereas the delay falls back to 0.
    ChaserPlan chaser{casting.ReadFigure(data, viewer), ReadPath(data, "run"),
                      data["speed"].InRange(0.5f, 10.0f), ReadSeconds(data, "delay", 0)};
    if (chaser.run.empty()) data.Fail("needs a run, which ends at the player");
    return chaser;
  }

  void CheckCast(const Data& data, const SegmentPlan& segment, bool isLast) const {
    const auto thieves = std::ranges::count_if(segment.people, IsThief);
    const bool hasBoss = std::ranges::any_of(segment.people, IsBoss);
    if (IsChase() && segment.chasers.empty()) data["chasers"].Fail("needs a chaser");
    if (IsChase() && thieves > 0) data["people"].Fail("cannot hold a thief in a chase");
    if (!IsChase() && thieves == 0) data["people"].Fail("needs a thief");
    if (hasBoss && !isLast) data["people"].Fail("cannot hold a boss, who belongs in the last segment");
    // The boss is counted among the thieves, so a boss alone gives 1 and passes, while a boss and
    // one thief give 2 and fail.
    if (hasBoss && thieves > 1)
      data["people"].Fail("cannot hold other thieves, who would run off with the boss");
    if (hasBoss && !level.record.bossLevel)
      data["people"].Fail("holds a boss who has no lines in the campaign");
    // Together with the checks above, this leaves a boss level with a boss in its last segment and
    // in no other, and other levels with none.
    if (isLast && !hasBoss && level.record.bossLevel)
      data["people"].Fail("needs the boss that the campaign names");
  }

  CutscenePlan ReadCutscene(const Data& data) {
    CutscenePlan cutscene;
    // Read before the name is declared, so a cut-scene cannot be its own source and can only name
    // one that came earlier.
    ReadTrigger(data, cutscene);
    cutscene.name = casting.names.Declare(data, NameKind::Cutscene);
    cutscene.cues = ReadCues(data, casting.names);
    cutscene.speed = ReadSpeed(data, "speed", 1);
    if (const Data* encore = data.Find("encore")) {
      cutscene.encore = {casting.names.ReferToThing((*encore)["name"]), ReadPoint((*encore)["to"]),
                         ReadSeconds(*encore, "for", 1)};
    }
    return cutscene;
  }

  void ReadTrigger(const Data& data, CutscenePlan& cutscene) const {
    using enum CutscenePlan::Trigger;
    const auto triggeredBy = [&](std::string_view field, CutscenePlan::Trigger trigger, NameKind kind) {
      const Data* source = data.Find(field);
      if (!source) return false;
      cutscene.trigger = trigger;
      cutscene.source = casting.names.Refer(*source, kind);
      return true;
    };
    // The first field found wins, in this order, and the remaining ones are then not looked for.
    if (triggeredBy("with", With, NameKind::Cutscene) || triggeredBy("after", After, NameKind::Cutscene) ||
        triggeredBy("onCatch", Catch, NameKind::Thief)) {
      return;
    }
    if (!data.Find("interlude")) data.Fail("needs one of: with, after, onCatch, interlude");
    if (IsChase()) data["interlude"].Fail("would unlock the swap button in a chase");
    cutscene.trigger = Interlude;
    // The file counts segments from 1 and the plan from 0, so 2 becomes 1. The upper bound is
    // right only because the segments are read before the cut-scenes.
    cutscene.segment = data["interlude"].InRange(1, static_cast<int>(level.segments.size())) - 1;
    // Either name may be left out. It then stays empty, which the builder takes as no object.
    if (const Data* name = data.Find("hide")) cutscene.hides = casting.names.ReferToThing(*name);
    if (const Data* name = data.Find("show")) cutscene.shows = casting.names.ReferToThing(*name);
  }

  void ReadEnding(const Data& data) {
    level.ending = ReadCues(data, casting.names);
    if (level.ending.empty()) data.Fail("needs cues");
  }

  void CheckTotal() const {
    int thieves = 0;
    for (const SegmentPlan& segment : level.segments) {
      // Chasers count as thieves. A chase whose two segments hold 2 and 3 chasers needs a
      // totalthieves of 5.
      thieves +=
          static_cast<int>(std::ranges::count_if(segment.people, IsThief) + std::ssize(segment.chasers));
    }
    if (level.record.totalthieves != thieves) {
      file["segments"].Fail(fmt::format("hold {} thieves, but the campaign's totalthieves is {}", thieves,
                                        level.record.totalthieves));
    }
  }

  // Held by reference, so the reader must not outlive the data. ReadLevel makes and uses it within
  // one callback.
  const Data& file;
  // Gathers names throughout the pass, so what a reference can find depends on how far the reading
  // has got.
  Casting casting;
  LevelPlan level;
};

}  // namespace

std::string LevelFileName(int index) { return fmt::format("levels/{:02}.json", index + 1); }

LevelPlan ReadLevel(const Campaign& campaign, int index, std::string_view text) {
  return Data::ReadText(text, LevelFileName(index),
                        [&](const Data& file) { return LevelReader(file, campaign, index).Read(); });
}

LevelPlan LoadLevel(const Campaign& campaign, int index) {
  return ReadLevel(campaign, index, ReadFile(AssetPath(LevelFileName(index))));
}

}  // namespace content
