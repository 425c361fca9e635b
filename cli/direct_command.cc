#include "cli/direct_command.h"

#include <utility>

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

}  // namespace airdist
