// What the command line prints about a pair of cities: the two rows, the
// figures of the leg on the chosen model (on the sphere, the dialogue's
// own), the points along it when asked for, and the sum over a route.
// Every format writes these and nothing else, so all formats agree.
#ifndef AIRDIST_FORMATS_LEG_H_
#define AIRDIST_FORMATS_LEG_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cities/city_table.h"
#include "distance/model.h"
#include "distance/path.h"
#include "distance/sphere.h"
#include "formats/decided_leg.h"

namespace airdist {

// The distances of `figures` in the order of kDistanceUnits.
std::array<long double, kDistanceUnits.size()> InUnits(
    const LegFigures& figures);

// `kilometers` along a leg on `model` in the unit at `index` of
// kDistanceUnits, by the model's own factors: on the sphere through its
// degree (111.203 km to 69.113 statute miles), on the ellipsoid by the
// exact 1.609344 and 1.852 km; kilometres come back as they are.
long double KilometersInUnit(long double kilometers, Model model, size_t index);

// The line a leg is measured along, and whether the formats name it (a
// "track" field): only when it was asked for by name, so that an output
// that never asked stays as it was.
struct Track {
  LineKind kind = LineKind::kGreatCircle;
  bool named = false;
  // A rhumb line's leg also gets the great circle's figures beside it
  // (Leg::great_circle), which only the text prints.
  bool beside = true;
};

struct Leg {
  CityRecord origin;
  CityRecord destination;
  Model model = Model::kSphere;
  LegFigures figures;  // unrounded, but the courses of a rounding LegMeter
  Track track;
  // A rhumb line's, with Track::beside: the great circle's figures on the
  // same model (unrounded); else none.
  std::optional<LegFigures> great_circle;
  std::vector<PathPoint> path;  // empty unless points were asked for
  long line = 0;  // the batch line it answers, from 1; 0 outside a batch
};

// The sum of the legs' arcs and of their unrounded distances, on the
// legs' model.
struct RouteTotal {
  Model model = Model::kSphere;
  Track track;
  long double arc_degrees = 0;
  std::array<long double, kDistanceUnits.size()> in_units{};
  long line = 0;  // as a leg's

  void Add(const Leg& leg);
};

// Measures legs on one model by MeasureLeg: on the sphere as the dialogue
// does, so its figures are the dialogue's to the last bit. With `points`
// of 2 or more each leg also gets that many points along its path (both
// cities included); with 0, none. On the sphere each city is prepared
// (PrepareSphereCity) on its first leg and kept, so a batch does the work
// of a city once; the table's cities never fault, so which side's checks
// the preparation names does not show. A position or an airport is kept
// too, by its stored singles, in a cache of each side, up to 513 (an origin's
// preparation, made with the origin's checks, is never handed to a
// destination), and past those the last one prepared, so a position
// repeated over a batch, or measured to several places in a row, is
// prepared once;
// the preparation is a pure function of the singles and the checks, so
// what is kept is what would be made. A `step_kilometers` above 0 wins
// over `points`: a point every step along the path, then the destination.
// With `course_places` of 0 to 9, both courses come through
// RoundCourse(course, course_places), the course a writer prints with that
// many decimals (RoundCourse keeps a course it rounded), which spares most
// sphere legs the extended sine, cosine and arctangent
// (MeasureSphereLegRounded); with kUnroundedCourses, as measured. A
// `track` of the rhumb line measures along it (MeasureRhumb, RhumbPath),
// the great circle beside it.
class LegMeter {
 public:
  static constexpr int kUnroundedCourses = -1;
  // How a sphere leg is measured: by the paths in double first where they
  // decide (MeasureSphereLegRounded, ArcOfCosine), the fastest over many
  // legs; or by the extended arithmetic alone, the same figures and the
  // same errors, which a few legs take: the double arc cosine's and
  // arctangent's tables are pages of the image that only they read.
  enum class Path { kDoubleFirst, kExtendedOnly };

  LegMeter(const CityTable& table, const AngleConstants& angles,
           Model model = Model::kSphere, int points = 0,
           double step_kilometers = 0, int course_places = kUnroundedCourses,
           Track track = {}, Path path = Path::kDoubleFirst)
      : table_(table),
        angles_(angles),
        model_(model),
        points_(points),
        step_kilometers_(step_kilometers),
        course_places_(course_places),
        track_(track),
        path_(path) {}

  Leg Measure(int16_t origin, int16_t destination) const;
  // The same for records: rows of the table (numbered) or positions.
  Leg Measure(CityRecord origin, CityRecord destination) const;
  // The same into `leg`, whose names' memory is kept from leg to leg (a
  // batch's); its line is left as it was.
  void MeasureInto(const CityRecord& origin, const CityRecord& destination,
                   Leg& leg) const;
  // The leg's figures as printed at the course places (DecideSphereLeg),
  // on the sphere with no points, for a caller that knows no fault to be
  // pending (ArithmeticFaultRaised false since the last arithmetic of
  // another path); none where they are not decided, or on another model,
  // with points, with unrounded courses or on Path::kExtendedOnly: Measure
  // then gives the leg, and
  // the same figures where both give them. A row is taken by its number
  // alone, its name unread.
  std::optional<DecidedLeg> Decide(const CityRecord& origin,
                                   const CityRecord& destination) const;
  // What Measure would prepare `origin` as on the sphere: a row's kept
  // preparation, or a position's or an airport's made afresh (and not
  // kept: a caller that measures from it once per place of a list keeps
  // it itself).
  SphereCity PrepareOrigin(const CityRecord& origin) const;
  // What Measure would prepare `destination` as on the sphere, for a
  // caller that measures to it many times (MeasureToPrepared): a row's
  // kept preparation, or a position's or an airport's made afresh.
  SphereCity PrepareDestination(const CityRecord& destination) const;
  // Measure(origin, destination) into `leg` as MeasureInto does, with
  // `to` taken as the destination's preparation on the sphere: it must be
  // PrepareDestination(destination). The same figures, to the bit; a
  // caller's own cache spares a place the kept caches' overflow.
  void MeasureToPrepared(const CityRecord& origin,
                         const CityRecord& destination, const SphereCity& to,
                         Leg& leg) const;

 private:
  // Positions (and airports) prepared on one side, by their singles'
  // bits: the first in `first`, so that a route of a few places costs no
  // table; then open addressing over kKeptSlots, made on the second
  // position; once half the slots are taken, a new position is prepared
  // into `overflow`.
  struct KeptPosition {
    uint64_t key = 0;
    bool kept = false;
    SphereCity prepared;
  };
  static constexpr size_t kKeptSlots = 1024;
  struct KeptPositions {
    KeptPosition first;
    std::vector<KeptPosition> slots;
    size_t count = 0;
    SphereCity overflow;
    uint64_t overflow_key = 0;  // of the position in `overflow`
    bool overflow_kept = false;
  };

  // `leg` made ready for Fill: its places, this meter's model and line,
  // no great circle beside and no points; `line` is kept.
  void Reset(const CityRecord& origin, const CityRecord& destination,
             Leg& leg) const;
  // Measures `leg` between its two records, its model set; on the sphere
  // with `prepared_to` as the destination's preparation where given.
  void Fill(Leg& leg, const SphereCity* prepared_to = nullptr) const;
  const SphereCity& Prepared(int16_t number) const;
  // A row's kept preparation, or a position's kept in `kept`, the cache of
  // the side whose `checks` they are.
  const SphereCity& Prepared(const CityRecord& city, const RadianChecks& checks,
                             KeptPositions& kept) const;

  const CityTable& table_;
  const AngleConstants& angles_;
  Model model_;
  int points_;
  double step_kilometers_;
  int course_places_;
  Track track_;
  Path path_;
  mutable KeptPositions kept_origins_;
  mutable KeptPositions kept_destinations_;
  // A row's preparation, with its NearCityOf made with it.
  struct PreparedRow {
    SphereCity city;
    std::optional<NearCity> near;
  };
  // Row `number`'s preparation, made the first time it is asked for:
  // inline, as a batch asks for two a leg.
  const PreparedRow& Row(int16_t number) const {
    const int16_t slot = slot_of_[static_cast<size_t>(number)];
    if (slot == 0) return FirstRow(number);
    return prepared_[static_cast<size_t>(slot - 1)].row;
  }
  // Row's first time for `number`.
  const PreparedRow& FirstRow(int16_t number) const;
  // Each row's slot in `prepared_` plus one, 0 until prepared.
  mutable std::array<int16_t, kCityCount + 1> slot_of_{};
  mutable size_t prepared_count_ = 0;
  // The rows' preparations in the order first met, left unset until then:
  // a one-shot's two cities lie side by side in one page, not in two of
  // the 16 KiB's pages picked by their numbers. Last, so that the pages
  // past them are touched by nothing.
  union PreparedSlot {
    PreparedSlot() {}
    PreparedRow row;
  };
  mutable std::array<PreparedSlot, kCityCount + 1> prepared_;
};

}  // namespace airdist

#endif  // AIRDIST_FORMATS_LEG_H_
