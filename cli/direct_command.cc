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
  if (!place.found) request.errors.push_back(std::move(place.error));
  request.place = std::move(place.place);
  CourseReading course = ReadCourse(operands.at(1));
  if (!course.error.empty()) request.errors.push_back(std::move(course.error));
  request.course = course.course;
  LengthReading length = ReadLength(operands.at(2));
  if (!length.error.empty()) request.errors.push_back(std::move(length.error));
  request.length = length.length;
  return request;
}

}  // namespace airdist
