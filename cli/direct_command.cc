#include "cli/direct_command.h"

#include <cmath>
#include <string>
#include <utility>

#include "cli/command_line.h"
#include "cli/format_table.h"
#include "distance/path.h"
#include "distance/rhumb.h"
#include "formats/number_text.h"
#include "places/direct_text.h"
#include "places/place.h"
#include "reports/direct_format.h"

namespace airdist {

DirectRequest ReadDirectRequest(const CityTable& table,
                                const CityResolver& resolver,
                                const std::vector<std::string>& operands) {
  DirectRequest request;
  PlaceReading place = ReadPlace(table, resolver, operands.at(0));
  request.statuses[0] = std::move(place.status);
  request.place = std::move(place.place);
  CourseReading course = ReadCourse(operands.at(1));
  request.statuses[1] = std::move(course.status);
  request.course = course.course;
  LengthReading length = ReadLength(operands.at(2));
  request.statuses[2] = std::move(length.status);
  request.length = length.length;
  return request;
}

Status CheckDirectStep(Model model, const Length& length,
                       double step_kilometers) {
  if (step_kilometers <= 0) return Status::Ok();
  const long double kilometers = DirectKilometers(model, length);
  if (StepPoints(kilometers, step_kilometers) <= kMostPoints) {
    return Status::Ok();
  }
  return Status::Failed("a point every " + ShortestDecimal(step_kilometers) +
                        " km along " + FixedDecimals(kilometers, 1) +
                        " km is more than " + std::to_string(kMostPoints) +
                        " points: give a longer --step");
}

std::string RhumbDirectStop(Model model, const DirectRequest& request,
                            const AngleConstants& angles) {
  const RhumbDirect rhumb = SolveRhumbDirect(
      model, request.place.Stored(), request.course, request.length, angles);
  const std::string pole = rhumb.north ? "North Pole" : "South Pole";
  switch (rhumb.outcome) {
    case RhumbDirect::Outcome::kReached:
      break;
    case RhumbDirect::Outcome::kPastPole:
      // Rounded down, so that the distance named is one that goes.
      return "the rhumb line going " + CourseDecimals(request.course, 1) +
             " reaches the " + pole + " after " +
             FixedDecimals(floorl(rhumb.pole_kilometers * 1000) / 1000, 3) +
             " km, where it ends: give a shorter distance";
    case RhumbDirect::Outcome::kFromPole:
      return "from the " + pole +
             " a rhumb line leaves only along a meridian: give course " +
             (rhumb.north ? "180" : "0");
  }
  return "";
}

int RunDirect(const Options& options, int points, const Track& track,
              const CityTable& table, const CityResolver& resolver,
              const AngleConstants& angles,
              const std::function<void(const std::string&)>& error,
              OutputStream& out) {
  const DirectRequest request =
      ReadDirectRequest(table, resolver, options.cities);
  int status = kStatusDone;
  for (const Status& read : request.statuses) {
    if (read.ok()) continue;
    error(read.message());
    status = read.exit_status();
  }
  if (status != kStatusDone) return status;
  if (options.line == LineKind::kRhumb) {
    if (const std::string stop =
            RhumbDirectStop(options.model, request, angles);
        !stop.empty()) {
      error(stop);
      return kStatusFailed;
    }
  }
  const double step = options.step_kilometers;
  if (const Status checked =
          CheckDirectStep(options.model, request.length, step);
      !checked.ok()) {
    error(checked.message());
    return checked.exit_status();
  }
  // The options let --direct through only to a format that writes it.
  DirectLeg leg = MeasureDirect(options.model, request.place, request.course,
                                request.length, points, step, angles, track);
  leg.units = options.units;
  RowOf(options.format).write_direct(leg, options.decimals, out);
  return kStatusDone;
}

}  // namespace airdist
