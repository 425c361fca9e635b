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
  if (!place.status.ok()) request.errors.push_back(place.status.message());
  request.place = std::move(place.place);
  CourseReading course = ReadCourse(operands.at(1));
  if (!course.status.ok()) request.errors.push_back(course.status.message());
  request.course = course.course;
  LengthReading length = ReadLength(operands.at(2));
  if (!length.status.ok()) request.errors.push_back(length.status.message());
  request.length = length.length;
  return request;
}

}  // namespace airdist
