# Turns the table as `airdist --list --format=csv` writes it (number,name,
# latitude,longitude; north and east positive, each coordinate the shortest
# decimal of its stored single) into the rows that bench/floor_batch.c
# embeds. Run at build time by bench/CMakeLists.txt:
#   cmake -DINPUT=list.csv -DOUTPUT=floor_batch_cities.h -P this file
# The floor stores west positive, as airdist does.
file(STRINGS "${INPUT}" lines)
list(POP_FRONT lines header)
if(NOT header STREQUAL "number,name,latitude,longitude")
  message(FATAL_ERROR "unexpected header '${header}' in ${INPUT}")
endif()
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  # No name needs csv quoting; one that did would break the split below.
  if(line MATCHES "\"")
    message(FATAL_ERROR "a quoted field in '${line}'")
  endif()
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "not four fields in '${line}'")
  endif()
  list(GET fields 0 number)
  list(GET fields 1 name)
  list(GET fields 2 latitude)
  list(GET fields 3 longitude)
  math(EXPR count "${count} + 1")
  if(NOT number EQUAL count)
    message(FATAL_ERROR "row ${number} out of order")
  endif()
  # East positive to west positive: a negation, exact in any precision.
  if(longitude MATCHES "^-")
    string(SUBSTRING "${longitude}" 1 -1 west)
  elseif(longitude STREQUAL "0")
    set(west "0")
  else()
    set(west "-${longitude}")
  endif()
  # A C float literal needs a point: "153" becomes "153.0f".
  foreach(value latitude west)
    if(NOT ${value} MATCHES "\\.")
      string(APPEND ${value} ".0")
    endif()
  endforeach()
  string(APPEND rows "    {\"${name}\", ${latitude}f, ${west}f},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
     "/* Generated from airdist --list --format=csv. */\n"
     "#define FLOOR_CITY_COUNT ${count}\n"
     "static const struct FloorCity kFloorCities[FLOOR_CITY_COUNT] = {\n"
     "${rows}};\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
