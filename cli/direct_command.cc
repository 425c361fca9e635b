#include "cli/direct_command.h"

#include <string>
#include <utility>

#include "distance/path.h"
#include "formats/direct_format.h"
#include "formats/number_text.h"
#include "places/direct_text.h"
#include "places/place.h"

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

}  // namespace airdist
